// Stands in for the setup program and for the uninstall command. Appends
//   exe|<own path>|<current folder>|key or nokey|<argument>|...
// to the file named by DRVTEST_LOG, leaves the install status value behind
// when DRVTEST_STATUS says so (sz, dword, or big: more than 260 bytes) and
// ends with the status in DRVTEST_EXIT.
#include <windows.h>
#include <stdlib.h>
#include <string.h>
#include <string>

int main(int argc, char** argv)
{
    char text[1024];
    std::string line = "exe|";
    GetModuleFileNameA(nullptr, text, sizeof text);
    line += text;
    line += '|';
    GetCurrentDirectoryA(sizeof text, text);
    line += text;

    HKEY key;
    bool hasKey = RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tavrin\\KV31", 0, KEY_ALL_ACCESS,
                                &key) == ERROR_SUCCESS;
    line += hasKey ? "|key" : "|nokey";
    for (int i = 1; i < argc; ++i) {
        line += '|';
        line += argv[i];
    }
    line += "\r\n";

    if (const char* log = getenv("DRVTEST_LOG")) {
        HANDLE file = CreateFileA(log, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written;
        WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
        CloseHandle(file);
    }

    const char* status = getenv("DRVTEST_STATUS");
    if (hasKey && status) {
        static const char name[] = "KV31_Install_Status";
        if (strcmp(status, "dword") == 0) {
            DWORD one = 1;
            RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<BYTE*>(&one), sizeof one);
        } else if (strcmp(status, "big") == 0) {
            BYTE data[1000];
            memset(data, 0x5a, sizeof data);
            RegSetValueExA(key, name, 0, REG_BINARY, data, sizeof data);
        } else {
            RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>("done"), 5);
        }
    }

    const char* exitStatus = getenv("DRVTEST_EXIT");
    return exitStatus ? atoi(exitStatus) : 0;
}
