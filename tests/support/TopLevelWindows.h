#pragma once

#include "ChildProcess.h"

#include <windows.h>

#include <string>
#include <vector>

// Finding another process's top-level windows and reading what Windows knows
// of them. Works across processes under Wine.

// Every top-level window of the process, visible or not, in Z order.
std::vector<HWND> topLevelWindows(DWORD processId);

// The process's first visible top-level window that is neither a dialog or
// message box ("#32770") nor a popup menu ("#32768"); null when there is none.
HWND visibleMainWindow(DWORD processId);

// Waits until visibleMainWindow gives a window; null when timeoutMs pass or the
// process ends first.
HWND waitForMainWindow(const ChildProcess& process, DWORD timeoutMs = 5000);

std::string windowText(HWND window);
std::string windowClass(HWND window);
LONG windowStyle(HWND window);
LONG windowExStyle(HWND window);
// The whole window, frame included, in screen coordinates.
RECT windowRect(HWND window);
// The client area in screen coordinates.
RECT clientRectOnScreen(HWND window);
