// Appends three lines to the file that ACTION_RECORD names (or record.txt
// beside itself): its command line, its current directory and its own path.
// One write per run, so that a reader never sees half a record.
#include <windows.h>

#include <string>

int main() {
    char self[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, self, sizeof self);
    char target[MAX_PATH];
    DWORD length = GetEnvironmentVariableA("ACTION_RECORD", target, sizeof target);
    std::string output;
    if (length > 0 && length < sizeof target) {
        output = target;
    } else {
        output = self;
        output = output.substr(0, output.rfind('\\') + 1) + "record.txt";
    }
    char directory[MAX_PATH] = "";
    GetCurrentDirectoryA(sizeof directory, directory);
    std::string record = std::string(GetCommandLineA()) + "\n" + directory + "\n" + self + "\n";

    HANDLE file = CreateFileA(output.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 2;
    DWORD written = 0;
    BOOL ok = WriteFile(file, record.data(), DWORD(record.size()), &written, nullptr);
    CloseHandle(file);
    return ok && written == record.size() ? 0 : 3;
}
