// Runs under Wine: times the start of the launcher and of the floor program
// (alternately, from just before CreateProcess to the first moment the client
// area shows the fill colour), then the launcher's highlight changes, then,
// when launchers on discs with pictures are given, their start in turns with
// the first of them (until the left corners show the colour given for it).
// Arguments: runs, highlight changes, launcher path, floor path, fill RRGGBB,
// and optionally LABEL=RRGGBB=PATH for each launcher on such a disc.
// Exits non-zero only when it cannot measure.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "bench: %s\n", what);
    std::exit(2);
}

double now() {
    static LARGE_INTEGER frequency = {};
    if (!frequency.QuadPart) QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return double(t.QuadPart) / double(frequency.QuadPart);
}

struct Search {
    DWORD process;
    HWND found;
};

BOOL CALLBACK visibleOf(HWND hwnd, LPARAM param) {
    Search* search = reinterpret_cast<Search*>(param);
    DWORD process = 0;
    GetWindowThreadProcessId(hwnd, &process);
    if (process != search->process || !IsWindowVisible(hwnd)) return TRUE;
    search->found = hwnd;
    return FALSE;
}

// What the client area shows once painted: the colour of its left corners (the
// fill, or a picture taller than the menu) and of its right ones (the fill).
struct Painted {
    COLORREF left, right;
};

// The four corners of the client area, 2 pixels in, are in their colours.
bool shows(HWND hwnd, Painted painted) {
    RECT r;
    if (!GetClientRect(hwnd, &r) || r.right < 8 || r.bottom < 8) return false;
    HDC dc = GetDC(hwnd);
    if (!dc) return false;
    bool shown = GetPixel(dc, 2, 2) == painted.left && GetPixel(dc, r.right - 3, 2) == painted.right &&
                 GetPixel(dc, 2, r.bottom - 3) == painted.left && GetPixel(dc, r.right - 3, r.bottom - 3) == painted.right;
    ReleaseDC(hwnd, dc);
    return shown;
}

struct Started {
    HANDLE process;
    HWND window;
    double seconds;
};

Started start(std::string commandLine, Painted painted) {
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    double t0 = now();
    if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
        fail("cannot start a program");
    CloseHandle(info.hThread);
    Search search = {info.dwProcessId, nullptr};
    while (!search.found || !shows(search.found, painted)) {
        if (!search.found) EnumWindows(visibleOf, reinterpret_cast<LPARAM>(&search));
        if (now() - t0 > 20) fail("no window in the expected colours within 20 s");
        if (WaitForSingleObject(info.hProcess, 0) == WAIT_OBJECT_0) fail("the program ended before its window showed");
        Sleep(1);
    }
    return {info.hProcess, search.found, now() - t0};
}

void close(const Started& started) {
    PostMessageA(started.window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(started.process, 10000) != WAIT_OBJECT_0) {
        TerminateProcess(started.process, 1);
        fail("the program did not end after WM_CLOSE");
    }
    CloseHandle(started.process);
}

double medianOf(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    size_t n = ms.size();
    return n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
}

void printSpread(const char* name, const std::vector<double>& ms, double* median) {
    *median = medianOf(ms);
    auto range = std::minmax_element(ms.begin(), ms.end());
    std::printf("  %-12s %8.1f %8.1f %8.1f\n", name, *range.first, *median, *range.second);
}

// The client area's pixels, row by row, as COLORREF.
struct Capture {
    int width = 0, height = 0;
    std::vector<COLORREF> pixels;
    COLORREF at(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

Capture capture(HWND hwnd) {
    Capture c;
    RECT r;
    GetClientRect(hwnd, &r);
    c.width = r.right;
    c.height = r.bottom;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = c.width;
    info.bmiHeader.biHeight = -c.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC window = GetDC(hwnd), memory = CreateCompatibleDC(window);
    HBITMAP bitmap = CreateDIBSection(window, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap) fail("cannot capture the window");
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, c.width, c.height, window, 0, 0, SRCCOPY);
    GdiFlush();
    const DWORD* p = static_cast<const DWORD*>(bits);
    for (int i = 0; i < c.width * c.height; ++i) c.pixels.push_back(RGB(p[i] >> 16 & 0xff, p[i] >> 8 & 0xff, p[i] & 0xff));
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(hwnd, window);
    return c;
}

// Runs of rows with something other than the fill colour: the entries' text.
struct Band {
    int top, bottom, left;  // rows [top, bottom), leftmost column drawn
};

std::vector<Band> bands(const Capture& c, COLORREF fill) {
    std::vector<Band> found;
    for (int y = 0; y < c.height; ++y) {
        int left = -1;
        for (int x = 0; x < c.width && left < 0; ++x)
            if (c.at(x, y) != fill) left = x;
        if (left < 0) continue;
        if (found.empty() || found.back().bottom != y)
            found.push_back({y, y + 1, left});
        else
            found.back().bottom = y + 1, found.back().left = std::min(found.back().left, left);
    }
    return found;
}

// Pixels that differ in rows outside [a.top, a.bottom) and [b.top, b.bottom).
int changedOutside(const Capture& x, const Capture& y, const Band& a, const Band& b) {
    int changed = 0;
    for (int row = 0; row < x.height; ++row) {
        if ((row >= a.top && row < a.bottom) || (row >= b.top && row < b.bottom)) continue;
        for (int col = 0; col < x.width; ++col) changed += x.at(col, row) != y.at(col, row);
    }
    return changed;
}

int changedIn(const Capture& x, const Capture& y, const Band& band) {
    int changed = 0;
    for (int row = band.top; row < band.bottom; ++row)
        for (int col = 0; col < x.width; ++col) changed += x.at(col, row) != y.at(col, row);
    return changed;
}

LPARAM middleOf(const Band& band, int dx = 0) { return MAKELPARAM(band.left + 1 + dx, (band.top + band.bottom) / 2); }

void move(HWND hwnd, LPARAM point) { SendMessageA(hwnd, WM_MOUSEMOVE, 0, point); }

// Waits until the window has nothing left to paint and Wine has shown it.
void settle(HWND hwnd) {
    for (int i = 0; i < 500 && GetUpdateRect(hwnd, nullptr, FALSE); ++i) Sleep(2);
    Sleep(150);
}

void highlight(const std::string& launcher, COLORREF fill, int changes) {
    Started started = start(launcher, Painted{fill, fill});
    HWND hwnd = started.window;
    settle(hwnd);
    std::vector<Band> entries = bands(capture(hwnd), fill);
    if (entries.size() < 2) fail("fewer than two entries drawn on the launcher");
    const Band a = entries[0], b = entries[1];
    LPARAM onA = middleOf(a), onB = middleOf(b);

    // From A highlighted, each of an even number of these moves is a change, and
    // A is highlighted again after them.
    auto alternate = [&](int i) { move(hwnd, i % 2 ? onA : onB); };
    move(hwnd, onA);
    settle(hwnd);
    Capture baseline = capture(hwnd);

    int invalidated = 0;
    for (int i = 0; i < changes; ++i) {
        alternate(i);
        invalidated += GetUpdateRect(hwnd, nullptr, FALSE) != 0;
    }
    settle(hwnd);
    int outside = changedOutside(baseline, capture(hwnd), a, b);
    if (!invalidated) {
        // A repaint would also have turned A back; without one, a change must show.
        move(hwnd, onB);
        settle(hwnd);
        if (!changedIn(baseline, capture(hwnd), a)) fail("a highlight change drew nothing");
        move(hwnd, onA);
    }

    double t0 = now();
    for (int i = 0; i < changes; ++i) alternate(i);
    double perChange = (now() - t0) / changes;

    // Moves within the highlighted entry draw nothing; WM_NULL is the message alone.
    t0 = now();
    for (int i = 0; i < changes; ++i) move(hwnd, middleOf(a, i % 2));
    double perMove = (now() - t0) / changes;
    t0 = now();
    for (int i = 0; i < changes; ++i) SendMessageA(hwnd, WM_NULL, 0, 0);
    double perNull = (now() - t0) / changes;

    std::printf("highlight, %d changes between two entries (WM_MOUSEMOVE sent to the window)\n", changes);
    std::printf("  per change                 %8.1f us\n", perChange * 1e6);
    std::printf("  per move within the entry  %8.1f us  (hit test, nothing drawn)\n", perMove * 1e6);
    std::printf("  per WM_NULL                %8.1f us  (the message round trip alone)\n", perNull * 1e6);
    std::printf("  changes leaving a paint request %d of %d; pixels changed outside the two entries %d\n",
                invalidated, changes, outside);
    std::printf("  target, no paint request: %s\n", invalidated == 0 && outside == 0 ? "holds" : "MISSED");
    close(started);
}

COLORREF colourOf(const std::string& rrggbb) {
    char* end = nullptr;
    unsigned long rgb = std::strtoul(rrggbb.c_str(), &end, 16);
    if (rrggbb.size() != 6 || *end) fail("a colour is not six hexadecimal digits");
    return RGB(rgb >> 16, rgb >> 8 & 0xff, rgb & 0xff);
}

std::string quoted(const std::string& path) { return "\"" + path + "\""; }

// Launchers on discs with a picture at the left (or none), started in turns;
// each is compared with the first.
void pictureStartUp(int runs, COLORREF fill, const std::vector<std::string>& contestants) {
    std::vector<std::string> labels, commands;
    std::vector<Painted> painted;
    for (const std::string& c : contestants) {
        size_t colour = c.find('='), path = colour == std::string::npos ? colour : c.find('=', colour + 1);
        if (path == std::string::npos) fail("a launcher on a picture disc is not given as LABEL=RRGGBB=PATH");
        labels.push_back(c.substr(0, colour));
        painted.push_back({colourOf(c.substr(colour + 1, path - colour - 1)), fill});
        commands.push_back(quoted(c.substr(path + 1)));
    }
    for (size_t k = 0; k < commands.size(); ++k) close(start(commands[k], painted[k]));  // warm-up
    // Each round starts with the next one, so that none always follows the same.
    const size_t n = commands.size();
    std::vector<std::vector<double>> ms(n);
    for (int i = 0; i < runs; ++i)
        for (size_t turn = 0; turn < n; ++turn) {
            size_t k = (turn + size_t(i)) % n;
            Started s = start(commands[k], painted[k]);
            close(s);
            ms[k].push_back(s.seconds * 1e3);
        }
    std::printf("start-up with a picture, ms from CreateProcess to the picture and fill on screen, %d runs each, "
                "in turns\n", runs);
    std::printf("  %-22s %8s %8s %8s   against %s\n", "", "min", "median", "max", labels[0].c_str());
    const double first = medianOf(ms[0]);
    for (size_t k = 0; k < commands.size(); ++k) {
        double median = medianOf(ms[k]);
        auto range = std::minmax_element(ms[k].begin(), ms[k].end());
        std::printf("  %-22s %8.1f %8.1f %8.1f   %+7.1f ms, ratio %.3f\n", labels[k].c_str(), *range.first, median,
                    *range.second, median - first, median / first);
    }
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) fail("usage: driver RUNS CHANGES LAUNCHER FLOOR RRGGBB [LABEL=RRGGBB=LAUNCHER...]");
    int runs = std::atoi(argv[1]), changes = (std::atoi(argv[2]) + 1) / 2 * 2;
    if (runs < 1 || changes < 2) fail("RUNS must be at least 1 and CHANGES at least 2");
    std::string launcher = quoted(argv[3]);
    COLORREF fill = colourOf(argv[5]);
    const Painted filled = {fill, fill};
    // Away from the centred windows. Wine warps only when the position it knows
    // changes, and it may not yet know where X has the pointer.
    SetCursorPos(1, 1);
    SetCursorPos(0, 0);

    // One untimed start of each warms the caches and gives the floor the launcher's client size.
    Started first = start(launcher, filled);
    RECT client;
    GetClientRect(first.window, &client);
    close(first);
    char floorArgs[64];
    std::snprintf(floorArgs, sizeof floorArgs, " %ld %ld %s", client.right, client.bottom, argv[5]);
    std::string floor = quoted(argv[4]) + floorArgs;
    close(start(floor, filled));

    std::vector<double> launcherMs, floorMs;
    for (int i = 0; i < runs; ++i) {
        Started l = start(launcher, filled);
        close(l);
        Started f = start(floor, filled);
        close(f);
        launcherMs.push_back(l.seconds * 1e3);
        floorMs.push_back(f.seconds * 1e3);
    }
    std::printf("start-up, ms from CreateProcess to the fill colour on screen, %d runs each, alternating\n", runs);
    std::printf("  %-12s %8s %8s %8s   client %ldx%ld\n", "", "min", "median", "max", client.right, client.bottom);
    double launcherMedian, floorMedian;
    printSpread("cdlauncher", launcherMs, &launcherMedian);
    printSpread("floor", floorMs, &floorMedian);
    double ratio = launcherMedian / floorMedian;
    std::printf("  ratio of medians %.3f; target <= 1.10: %s\n", ratio, ratio <= 1.10 ? "holds" : "MISSED");

    highlight(launcher, fill, changes);
    if (argc > 6) pictureStartUp(runs, fill, std::vector<std::string>(argv + 6, argv + argc));
    return 0;
}
