/*
 * Makes the program's folder current, admits a single instance when started from the autoplay
 * folder, then opens the window and runs the application.
 */
#include "ExceptionReport.h"
#include "IApplication.h"
#include "IException.h"
#include "MenuWindow.h"
#include "ProgramFolder.h"

#include <direct.h>
#include <windows.h>

int main(int, char** argv) {
    char currentDirectory[ProgramFolder::currentDirectoryBufferSize];
    const char* current = _getdcwd(_getdrive(), currentDirectory, ProgramFolder::currentDirectoryBufferSize - 1);
    IString folder = ProgramFolder::derive(argv[0] ? argv[0] : "", current);
    _chdir(folder);

    HANDLE instanceMutex = nullptr;
    if (ProgramFolder::isAutoplayFolder(folder)) {
        instanceMutex = CreateMutexA(nullptr, TRUE, "AutoPlayInstance");
        // An existing mutex still yields a valid handle; only the error code, read before any
        // other call, tells that another instance owns the name.
        if (!instanceMutex || GetLastError() == ERROR_ALREADY_EXISTS) return 0;
    }

    try {
        MenuWindow window(90);
        IApplication::current().run();
    } catch (IException& exception) {
        reportException(exception);
    }

    if (instanceMutex) ReleaseMutex(instanceMutex);
    return 0;
}
