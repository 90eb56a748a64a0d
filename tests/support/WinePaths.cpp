#include "WinePaths.h"

#include <windows.h>

#include <stdexcept>

namespace {
typedef char*(CDECL* ToUnix)(const WCHAR*);
typedef WCHAR*(CDECL* ToWindows)(const char*);

template <class Function>
Function wineExport(const char* name) {
    FARPROC function = GetProcAddress(GetModuleHandleA("kernel32.dll"), name);
    if (!function) throw std::runtime_error(std::string("not running under Wine: no ") + name);
    return reinterpret_cast<Function>(reinterpret_cast<void*>(function));
}

std::wstring wide(const std::string& text) {
    std::wstring result(MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, &result[0], int(result.size()));
    result.pop_back();
    return result;
}

std::string narrow(const WCHAR* text) {
    std::string result(WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_ACP, 0, text, -1, &result[0], int(result.size()), nullptr, nullptr);
    result.pop_back();
    return result;
}
}  // namespace

std::string windowsPathOf(const std::string& unixPath) {
    WCHAR* converted = wineExport<ToWindows>("wine_get_dos_file_name")(unixPath.c_str());
    if (!converted) throw std::runtime_error("no Windows path for " + unixPath);
    std::string result = narrow(converted);
    HeapFree(GetProcessHeap(), 0, converted);
    return result;
}

std::string unixPathOf(const std::string& windowsPath) {
    char* converted = wineExport<ToUnix>("wine_get_unix_file_name")(wide(windowsPath).c_str());
    if (!converted) throw std::runtime_error("no Unix path for " + windowsPath);
    std::string result = converted;
    HeapFree(GetProcessHeap(), 0, converted);
    return result;
}

std::string builtLauncher() { return windowsPathOf(CDLAUNCHER_EXE); }
