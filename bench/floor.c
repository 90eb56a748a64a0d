/* The platform's floor: a window of the launcher's frame style, filled with one
   colour, nothing else. Arguments: client width, client height, RRGGBB. */
#include <stdlib.h>
#include <windows.h>

/* Serves both as the class background and in WM_PAINT, so erasing and painting give the same
   colour; main sets it before the window exists. */
static HBRUSH fill;

static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        /* BeginPaint validates the update region; without it Windows would keep generating
           WM_PAINT. */
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT client;
        GetClientRect(hwnd, &client);
        FillRect(dc, &client, fill);
        EndPaint(hwnd, &ps);
        return 0;
    }
    /* DefWindowProcA answers WM_CLOSE by destroying the window, which leads here and ends the loop
       in main. */
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

int main(int argc, char** argv) {
    /* The size needs both numbers; with only one given, 300 by 200 is used. */
    int width = argc > 2 ? atoi(argv[1]) : 300, height = argc > 2 ? atoi(argv[2]) : 200;
    unsigned long rgb = argc > 3 ? strtoul(argv[3], NULL, 16) : 0x2f5d8a;
    fill = CreateSolidBrush(RGB(rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff));

    WNDCLASSA windowClass = {0};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(NULL);
    windowClass.hCursor = LoadCursorA(NULL, (LPCSTR)IDC_ARROW);
    windowClass.hbrBackground = fill;
    windowClass.lpszClassName = "Floor";
    RegisterClassA(&windowClass);

    const DWORD style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    /* Starts as the client area and grows to the outer frame; left and top turn negative, so the
       window size is taken as differences. */
    RECT frame = {0, 0, width, height};
    AdjustWindowRectEx(&frame, style, FALSE, WS_EX_APPWINDOW);
    int w = frame.right - frame.left, h = frame.bottom - frame.top;
    HWND hwnd = CreateWindowExA(WS_EX_APPWINDOW, "Floor", "Floor", style, (GetSystemMetrics(SM_CXSCREEN) - w) / 2,
                                (GetSystemMetrics(SM_CYSCREEN) - h) / 2, w, h, NULL, NULL, windowClass.hInstance, NULL);
    if (!hwnd) return 1;
    ShowWindow(hwnd, SW_SHOW);
    /* Sends WM_PAINT at once instead of leaving it to the message loop. */
    UpdateWindow(hwnd);

    MSG message;
    while (GetMessageA(&message, NULL, 0, 0) > 0) DispatchMessageA(&message);
    return 0;
}
