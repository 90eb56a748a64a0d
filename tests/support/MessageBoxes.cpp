#include "MessageBoxes.h"

#include "Pixels.h"
#include "TopLevelWindows.h"
#include "Wait.h"

namespace {
const int textId = 65535;
const int iconId = 1088;

BOOL CALLBACK collectButton(HWND child, LPARAM parameter) {
    if (windowClass(child) == "Button") reinterpret_cast<std::vector<int>*>(parameter)->push_back(GetDlgCtrlID(child));
    return TRUE;
}

// The stock icon as it would appear on the icon control: drawn at the
// control's size over the pixel the box shows in its top-left corner.
Pixels stockIconAsShown(LPCSTR icon, int width, int height, COLORREF background) {
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    HBRUSH brush = CreateSolidBrush(background);
    RECT all = {0, 0, width, height};
    FillRect(memory, &all, brush);
    DeleteObject(brush);
    DrawIconEx(memory, 0, 0, LoadIconA(nullptr, icon), width, height, 0, nullptr, DI_NORMAL);
    Pixels drawn = Pixels::ofDC(memory, all);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return drawn;
}

bool samePixels(const Pixels& a, const Pixels& b) {
    if (a.width() != b.width() || a.height() != b.height() || a.width() == 0) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.at(x, y) != b.at(x, y)) return false;
    return true;
}
}  // namespace

std::vector<HWND> messageBoxes(DWORD processId) {
    std::vector<HWND> boxes;
    for (HWND window : topLevelWindows(processId))
        if (IsWindowVisible(window) && windowClass(window) == "#32770") boxes.push_back(window);
    return boxes;
}

HWND waitForMessageBox(const ChildProcess& process, DWORD timeoutMs) {
    HWND box = nullptr;
    waitUntil([&] {
        std::vector<HWND> boxes = messageBoxes(process.id());
        box = boxes.empty() ? nullptr : boxes.front();
        return box || !process.running();
    }, timeoutMs, 5);
    return box;
}

std::string messageBoxText(HWND box) { return windowText(GetDlgItem(box, textId)); }

std::string messageBoxTitle(HWND box) { return windowText(box); }

std::vector<int> messageBoxButtons(HWND box) {
    std::vector<int> ids;
    EnumChildWindows(box, collectButton, reinterpret_cast<LPARAM>(&ids));
    return ids;
}

void pressButton(HWND box, int buttonId) {
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, buttonId)));
}

UINT messageBoxIcon(HWND box) {
    HWND control = GetDlgItem(box, iconId);
    if (!control || !IsWindowVisible(control)) return 0;
    // The box may still be on its way to the screen.
    Pixels shown;
    waitUntil([&] {
        shown = Pixels::ofClient(control);
        return shown.width() > 0 && shown.countOther(shown.at(0, 0)) > 0;
    }, 2000);
    const struct {
        LPCSTR icon;
        UINT style;
    } stock[] = {{IDI_HAND, MB_ICONERROR}, {IDI_EXCLAMATION, MB_ICONWARNING},
                 {IDI_ASTERISK, MB_ICONINFORMATION}, {IDI_QUESTION, MB_ICONQUESTION}};
    for (const auto& candidate : stock)
        if (samePixels(shown, stockIconAsShown(candidate.icon, shown.width(), shown.height(), shown.at(0, 0))))
            return candidate.style;
    return 0;
}
