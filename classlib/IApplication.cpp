/*
 * Pumps the thread's messages until WM_QUIT or a GetMessageA error, and after each dispatch lets
 * PendingException throw out of run.
 */
#include "IApplication.h"

#include "PendingException.h"

#include <windows.h>

ICurrentApplication& IApplication::current() {
    static ICurrentApplication application;
    return application;
}

ICurrentApplication& ICurrentApplication::run() {
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
        PendingException::rethrowIfAny();
    }
    return *this;
}
