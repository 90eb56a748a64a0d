// Writes its command line, current directory, own path and process id as
// four lines to the file that RECORDER_OUTPUT names. The file appears whole.
#include <windows.h>

#include <cstdio>
#include <string>

int main()
{
    char output[MAX_PATH];
    DWORD length = GetEnvironmentVariableA("RECORDER_OUTPUT", output, sizeof output);
    if (length == 0 || length >= sizeof output) return 2;
    char directory[MAX_PATH] = "";
    GetCurrentDirectoryA(sizeof directory, directory);
    char self[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, self, sizeof self);

    std::string part = std::string(output) + ".part";
    FILE* file = std::fopen(part.c_str(), "wb");
    if (!file) return 3;
    std::fprintf(file, "%s\n%s\n%s\n%lu\n", GetCommandLineA(), directory, self, GetCurrentProcessId());
    std::fclose(file);
    return MoveFileA(part.c_str(), output) ? 0 : 4;
}
