#include "ShellStart.h"

#include <shellapi.h>
#include <string.h>

namespace rt {
namespace {

typedef BOOL(WINAPI* ShellExecuteExFunction)(SHELLEXECUTEINFOA*);
typedef DWORD(WINAPI* GetProcessIdFunction)(HANDLE);

// Looked up at run time: the shell library is loaded only when a program needs
// it, and GetProcessId is missing from the oldest systems the programs load on.
template <typename Function>
Function entryPoint(HMODULE module, const char* name)
{
    if (!module) return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// Never freed: the shell may go on working on threads of its own after its
// call has returned. Loading it again only counts one more reference.
HMODULE shellLibrary() { return LoadLibraryA("SHELL32.DLL"); }

class ProcessHandle {
public:
    explicit ProcessHandle(HANDLE handle) : handle_(handle) {}
    ProcessHandle(const ProcessHandle&) = delete;
    ProcessHandle& operator=(const ProcessHandle&) = delete;
    ~ProcessHandle()
    {
        if (handle_) CloseHandle(handle_);
    }
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

}  // namespace

int startThroughShell(const char* file, const char* parameter, const char* directory, HWND owner)
{
    ShellExecuteExFunction shellExecute = entryPoint<ShellExecuteExFunction>(shellLibrary(), "ShellExecuteExA");
    if (!shellExecute) return -1;

    SHELLEXECUTEINFOA start;
    memset(&start, 0, sizeof start);
    start.cbSize = sizeof start;
    start.fMask = SEE_MASK_NOCLOSEPROCESS;
    start.hwnd = owner;
    start.lpFile = file;
    start.lpParameters = parameter;
    start.lpDirectory = directory;
    start.nShow = SW_SHOWNORMAL;
    if (!shellExecute(&start)) return -1;

    ProcessHandle process(start.hProcess);
    GetProcessIdFunction processId =
        entryPoint<GetProcessIdFunction>(GetModuleHandleA("KERNEL32.DLL"), "GetProcessId");
    if (!process.get() || !processId) return -1;
    DWORD id = processId(process.get());
    return id ? int(id) : -1;
}

}  // namespace rt
