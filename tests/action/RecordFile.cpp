#include "RecordFile.h"

#include "FileText.h"

#include <windows.h>

std::string recorderProgram() {
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, sizeof self);
    std::string path = self;
    return path.substr(0, path.rfind('\\') + 1) + "action_recorder.exe";
}

std::vector<Record> readRecords(const std::string& fileName) {
    std::vector<Record> result;
    std::string text = fileText(fileName);
    std::vector<std::string> lines;
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    for (size_t i = 0; i + 2 < lines.size(); i += 3) result.push_back({lines[i], lines[i + 1], lines[i + 2]});
    return result;
}
