#include "ChildProcess.h"

#include <stdexcept>
#include <utility>

struct ChildProcess::Output {
    HANDLE pipe;
    CRITICAL_SECTION lock;
    std::string text;
};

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
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, nullptr, 1 << 16)) throw failure("CreatePipe");
    // Only this child inherits the write end: the test keeps no copy, so the
    // pipe ends with the child, and a second child cannot hold it open.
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
        CloseHandle(readEnd);
        SetLastError(error);
        throw failure("cannot start " + program);
    }
    CloseHandle(info.hThread);
    process_ = info.hProcess;
    id_ = info.dwProcessId;

    output_ = new Output{readEnd, {}, {}};
    InitializeCriticalSection(&output_->lock);
    reader_ = CreateThread(nullptr, 0, drain, output_, 0, nullptr);
    if (!reader_) {
        std::runtime_error error = failure("cannot start a thread to read the output of " + program);
        kill();
        CloseHandle(process_);
        CloseHandle(readEnd);
        DeleteCriticalSection(&output_->lock);
        delete output_;
        throw error;
    }
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : process_(std::exchange(other.process_, nullptr)),
      reader_(std::exchange(other.reader_, nullptr)),
      id_(other.id_),
      output_(std::exchange(other.output_, nullptr)) {}

ChildProcess::~ChildProcess() {
    if (process_) {
        kill();
        CloseHandle(process_);
    }
    if (!output_) return;
    // The pipe breaks when the child has ended, unless a program it started
    // holds an inherited copy: then the read is cancelled.
    bool readerEnded = WaitForSingleObject(reader_, 500) == WAIT_OBJECT_0 ||
                       (CancelSynchronousIo(reader_), WaitForSingleObject(reader_, 5000) == WAIT_OBJECT_0);
    CloseHandle(reader_);
    if (!readerEnded) return;  // the thread still uses output_: leave it
    CloseHandle(output_->pipe);
    DeleteCriticalSection(&output_->lock);
    delete output_;
}

DWORD WINAPI ChildProcess::drain(void* parameter) {
    Output* output = static_cast<Output*>(parameter);
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(output->pipe, buffer, sizeof buffer, &read, nullptr) && read > 0) {
        EnterCriticalSection(&output->lock);
        output->text.append(buffer, read);
        LeaveCriticalSection(&output->lock);
    }
    return 0;
}

bool ChildProcess::running() const { return WaitForSingleObject(process_, 0) == WAIT_TIMEOUT; }

bool ChildProcess::waitForExit(DWORD timeoutMs) {
    if (WaitForSingleObject(process_, timeoutMs) != WAIT_OBJECT_0) return false;
    // The child's handle to the pipe is closed with it: the reader sees the end.
    WaitForSingleObject(reader_, 1000);
    return true;
}

DWORD ChildProcess::exitCode() const {
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_, &code);
    return code;
}

std::string ChildProcess::output() const {
    EnterCriticalSection(&output_->lock);
    std::string text = output_->text;
    LeaveCriticalSection(&output_->lock);
    return text;
}

void ChildProcess::kill() {
    if (!running()) return;
    TerminateProcess(process_, 1);
    WaitForSingleObject(process_, 5000);
}
