// Stands in for the setup program and for the uninstall command. Appends
//   exe|<own path>|<current folder>|key or nokey|status or nostatus
//      |<Installation Directory>|<Install Folder>|<Reboot Now>
//      |<raw command line>|<argument>|...
// to the file named by DRVTEST_LOG, with the product key's values as they are
// at its start ("(absent)" for a missing one). It then leaves the install
// status value behind when DRVTEST_STATUS says so (sz, dword, or big: more
// than 260 bytes) and ends with the status in DRVTEST_EXIT.
#include <windows.h>
#include <stdlib.h>
#include <string.h>
#include <string>

namespace {

const char statusName[] = "KV31_Install_Status";

std::string textValue(HKEY key, const char* name)
{
    char data[1024];
    DWORD size = sizeof data - 1;
    if (!key || RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(data),
                                 &size) != ERROR_SUCCESS)
        return "(absent)";
    data[size] = '\0';
    return data;
}

bool hasValue(HKEY key, const char* name)
{
    return key && RegQueryValueExA(key, name, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

}  // namespace

int main(int argc, char** argv)
{
    char text[1024];
    std::string line = "exe|";
    GetModuleFileNameA(nullptr, text, sizeof text);
    line += text;
    line += '|';
    GetCurrentDirectoryA(sizeof text, text);
    line += text;

    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tavrin\\KV31", 0, KEY_ALL_ACCESS, &key) !=
        ERROR_SUCCESS)
        key = nullptr;
    line += key ? "|key" : "|nokey";
    line += hasValue(key, statusName) ? "|status" : "|nostatus";
    for (const char* name : {"Installation Directory", "Install Folder", "Reboot Now"}) {
        line += '|';
        line += textValue(key, name);
    }
    line += '|';
    line += GetCommandLineA();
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
    if (key && status) {
        if (strcmp(status, "dword") == 0) {
            DWORD one = 1;
            RegSetValueExA(key, statusName, 0, REG_DWORD, reinterpret_cast<BYTE*>(&one), sizeof one);
        } else if (strcmp(status, "big") == 0) {
            BYTE data[1000];
            memset(data, 0x5a, sizeof data);
            RegSetValueExA(key, statusName, 0, REG_BINARY, data, sizeof data);
        } else {
            RegSetValueExA(key, statusName, 0, REG_SZ, reinterpret_cast<const BYTE*>("done"), 5);
        }
    }
    if (key)
        RegCloseKey(key);

    const char* exitStatus = getenv("DRVTEST_EXIT");
    return exitStatus ? atoi(exitStatus) : 0;
}
