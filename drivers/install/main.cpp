// Records the product's settings under its registry key, runs the setup
// program beside this one through the command interpreter and, when the
// reboot choice is "NO", waits until the setup has left its status value.
// The exit status is the result of removing that value, or the error in
// making the key when it cannot be made.
#include <windows.h>
#include <stdlib.h>
#include <string.h>

// a to z only, whatever the locale.
static char* upperCase(char* text)
{
    for (char* p = text; *p; ++p)
        if (*p >= 'a' && *p <= 'z')
            *p = static_cast<char>(*p - 'a' + 'A');
    return text;
}

// Whether the text holds a character that the command interpreter does not
// take as plain text in a command word.
static bool holdsInterpreterSyntax(const char* text, size_t length)
{
    for (size_t i = 0; i < length; ++i)
        if (text[i] && strchr(" \t&|<>^(),;=%!\"@", text[i]))
            return true;
    return false;
}

// Runs FOLDER\setup -sms through the command interpreter and waits for it.
// Where the folder holds a character that the interpreter would act on, the
// interpreter gets ""FOLDER\setup" -sms" instead: with more than two quotes
// on its line, cmd /c drops the first and the last, which leaves the folder
// and "setup" as one quoted word in which blanks and & | ^ ( ) , ; are plain
// text. A '%' would still be expanded inside quotes, so each one stands
// outside them as "%": the name between two of them then begins with a
// quote, which no variable's name does. A file name holds no quote.
static void runSetup(const char* folder, size_t length)
{
    static const char plainTail[] = "setup -sms";
    static const char quotedTail[] = "setup\" -sms\"";
    bool plain = !holdsInterpreterSyntax(folder, length);
    char* command = static_cast<char*>(
        malloc(plain ? length + sizeof plainTail : 2 + 3 * length + sizeof quotedTail));
    if (!command)
        return;
    char* out = command;
    if (plain) {
        memcpy(out, folder, length);
        memcpy(out + length, plainTail, sizeof plainTail);
    } else {
        *out++ = '"';
        *out++ = '"';
        for (size_t i = 0; i < length; ++i) {
            if (folder[i] == '%')
                *out++ = '"';
            *out++ = folder[i];
            if (folder[i] == '%')
                *out++ = '"';
        }
        memcpy(out, quotedTail, sizeof quotedTail);
    }
    system(command);
    free(command);
}

int main(int argc, char** argv)
{
    static const char statusName[] = "KV31_Install_Status";

    // The program folder: the path up to its last backslash, or nothing for
    // a bare name or one whose only backslash is its first character.
    char noPath[] = "";
    char* path = upperCase(argc > 0 && argv[0] ? argv[0] : noPath);
    size_t folderLength = 0;
    for (size_t i = 0; path[i]; ++i)
        if (path[i] == '\\' && i > 0)
            folderLength = i + 1;

    char defaultReboot[] = "Yes";
    const char* directory = argc > 1 ? argv[1] : "C:\\KVX31";
    const char* folder = argc > 2 ? argv[2] : "KVX31";
    char* reboot = argc > 3 ? argv[3] : defaultReboot;

    HKEY key;
    DWORD disposition;
    char noClass[] = "";
    LONG created = RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tavrin\\KV31", 0, noClass,
                                   REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                                   &disposition);
    if (created == ERROR_SUCCESS) {
        const char* const names[] = {"Installation Directory", "Install Folder", "Reboot Now"};
        const char* const texts[] = {directory, folder, reboot};
        for (int i = 0; i < 3; ++i)
            RegSetValueExA(key, names[i], 0, REG_EXPAND_SZ,
                           reinterpret_cast<const BYTE*>(texts[i]),
                           static_cast<DWORD>(lstrlenA(texts[i]) + 1));
        RegDeleteValueA(key, statusName);
    }

    runSetup(path, folderLength);

    // Without the key no status value could ever arrive: the setup has had
    // its chance to tell the user, and the error is the exit status.
    if (created != ERROR_SUCCESS)
        return static_cast<int>(created);

    if (strcmp(upperCase(reboot), "NO") == 0) {
        BYTE status[260];
        for (;;) {
            DWORD type;
            DWORD size = sizeof status;
            LONG found = RegQueryValueExA(key, statusName, nullptr, &type, status, &size);
            // A value too large for the buffer exists all the same.
            if (found == ERROR_SUCCESS || found == ERROR_MORE_DATA)
                break;
            Sleep(5000);
        }
    }

    return static_cast<int>(RegDeleteValueA(key, statusName));
}
