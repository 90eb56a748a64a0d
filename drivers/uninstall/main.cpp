// Reads the product's uninstall command, deletes the product's registry key
// and runs the command to its end. Exit status 1 when the command started,
// 0 when it could not.
#include <windows.h>
#include <stdlib.h>
#include <string.h>

int runAndWait(char* command)
{
    STARTUPINFOA startup;
    memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process;
    memset(&process, 0, sizeof process);
    if (!CreateProcessA(nullptr, command, nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr,
                        nullptr, &startup, &process))
        return 0;
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 1;
}

int main()
{
    char keyPath[260];
    memset(keyPath, 0, sizeof keyPath);
    lstrcpyA(keyPath, "SOFTWARE\\Tavrin\\KV31");

    // The command is read whole, however long, into a buffer one byte larger
    // than the data, so that it always ends in a zero byte even when stored
    // without one. Anything but a complete read leaves it empty.
    char noCommand[] = "";
    char* command = noCommand;
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, keyPath, 0, KEY_READ, &key) == ERROR_SUCCESS) {
        DWORD size = 260;
        LONG read;
        do {
            if (command != noCommand)
                free(command);
            command = static_cast<char*>(calloc(size + 1, 1));
            if (!command) {
                command = noCommand;
                break;
            }
            DWORD type;
            read = RegQueryValueExA(key, "Uninstall", nullptr, &type,
                                    reinterpret_cast<BYTE*>(command), &size);
        } while (read == ERROR_MORE_DATA);
        if (command != noCommand && read != ERROR_SUCCESS)
            command[0] = '\0';
        RegCloseKey(key);
    }

    HKEY maker;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tavrin", 0, KEY_READ, &maker) ==
        ERROR_SUCCESS) {
        RegDeleteKeyA(maker, "KV31");
        RegCloseKey(maker);
    }

    return runAndWait(command);
}
