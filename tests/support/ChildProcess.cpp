#include "ChildProcess.h"

#include <stdexcept>
#include <utility>

namespace {
std::runtime_error failure(const std::string& what) {
    return std::runtime_error(what + " (error " + std::to_string(GetLastError()) + ")");
}

std::string nameOf(const std::string& assignment) { return assignment.substr(0, assignment.find('=')); }

bool sameName(const std::string& a, const std::string& b) { return lstrcmpiA(nameOf(a).c_str(), nameOf(b).c_str()) == 0; }

// The test's environment with the changes applied, as a block of
// zero-terminated strings ended by an empty one.
std::string environmentBlock(const std::vector<std::string>& changes) {
    std::vector<std::string> variables;
    char* current = GetEnvironmentStringsA();
    for (const char* p = current; *p; p += lstrlenA(p) + 1) variables.push_back(p);
    FreeEnvironmentStringsA(current);
    for (const std::string& change : changes) {
        for (auto it = variables.begin(); it != variables.end();)
            it = sameName(*it, change) && (*it)[0] != '=' ? variables.erase(it) : it + 1;
        if (change.back() != '=') variables.push_back(change);
    }
    std::string block;
    for (const std::string& variable : variables) block += variable + '\0';
    return block + '\0';
}
}  // namespace

ChildProcess::ChildProcess(const std::string& program, const Options& options) {
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&outputPipe_, &writeEnd, nullptr, 1 << 16)) throw failure("CreatePipe");
    // Only this child inherits the write end: the test keeps no copy, so a
    // second child cannot hold the pipe of the first open.
    SetHandleInformation(writeEnd, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);

    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    std::string commandLine = options.commandLine.empty() ? '"' + program + '"' : options.commandLine;
    std::string environment = environmentBlock(options.environment);
    PROCESS_INFORMATION info = {};
    BOOL started = CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, TRUE, 0,
                                  options.environment.empty() ? nullptr : &environment[0],
                                  options.folder.empty() ? nullptr : options.folder.c_str(), &startup, &info);
    DWORD error = GetLastError();
    CloseHandle(writeEnd);
    if (!started) {
        CloseHandle(outputPipe_);
        SetLastError(error);
        throw failure("cannot start " + program);
    }
    CloseHandle(info.hThread);
    process_ = info.hProcess;
    id_ = info.dwProcessId;
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : process_(std::exchange(other.process_, nullptr)),
      outputPipe_(std::exchange(other.outputPipe_, nullptr)),
      id_(other.id_),
      output_(std::move(other.output_)) {}

ChildProcess::~ChildProcess() {
    if (process_) {
        kill();
        CloseHandle(process_);
    }
    if (outputPipe_) CloseHandle(outputPipe_);
}

bool ChildProcess::running() const { return WaitForSingleObject(process_, 0) == WAIT_TIMEOUT; }

bool ChildProcess::waitForExit(DWORD timeoutMs) {
    // Reading while waiting keeps a talkative child from blocking on a full pipe.
    DWORD start = GetTickCount();
    for (;;) {
        readAvailableOutput();
        DWORD elapsed = GetTickCount() - start;
        DWORD slice = elapsed >= timeoutMs ? 0 : timeoutMs - elapsed < 50 ? timeoutMs - elapsed : 50;
        if (WaitForSingleObject(process_, slice) == WAIT_OBJECT_0) break;
        if (slice == 0) return false;
    }
    readAvailableOutput();
    return true;
}

DWORD ChildProcess::exitCode() const {
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_, &code);
    return code;
}

const std::string& ChildProcess::output() {
    readAvailableOutput();
    return output_;
}

void ChildProcess::kill() {
    if (!running()) return;
    TerminateProcess(process_, 1);
    WaitForSingleObject(process_, 5000);
}

void ChildProcess::readAvailableOutput() {
    DWORD available = 0;
    while (PeekNamedPipe(outputPipe_, nullptr, 0, nullptr, &available, nullptr) && available > 0) {
        char buffer[4096];
        DWORD read = 0;
        if (!ReadFile(outputPipe_, buffer, available < sizeof buffer ? available : sizeof buffer, &read, nullptr) || !read)
            return;
        output_.append(buffer, read);
    }
}
