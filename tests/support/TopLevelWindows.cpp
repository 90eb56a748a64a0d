#include "TopLevelWindows.h"

#include "Wait.h"

namespace {
struct Search {
    DWORD processId;
    std::vector<HWND> found;
};

BOOL CALLBACK collect(HWND window, LPARAM parameter) {
    Search* search = reinterpret_cast<Search*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->processId) search->found.push_back(window);
    return TRUE;
}
}  // namespace

std::vector<HWND> topLevelWindows(DWORD processId) {
    Search search = {processId, {}};
    EnumWindows(collect, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND visibleMainWindow(DWORD processId) {
    for (HWND window : topLevelWindows(processId)) {
        std::string name = windowClass(window);
        if (IsWindowVisible(window) && name != "#32770" && name != "#32768") return window;
    }
    return nullptr;
}

HWND waitForMainWindow(const ChildProcess& process, DWORD timeoutMs) {
    HWND window = nullptr;
    waitUntil([&] { return (window = visibleMainWindow(process.id())) || !process.running(); }, timeoutMs, 5);
    return window;
}

std::string windowText(HWND window) {
    char text[512] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

std::string windowClass(HWND window) {
    char name[256] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

LONG windowStyle(HWND window) { return GetWindowLongA(window, GWL_STYLE); }

LONG windowExStyle(HWND window) { return GetWindowLongA(window, GWL_EXSTYLE); }

RECT windowRect(HWND window) {
    RECT rect = {};
    GetWindowRect(window, &rect);
    return rect;
}

RECT clientRectOnScreen(HWND window) {
    RECT rect = {};
    GetClientRect(window, &rect);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}
