#pragma once

#include <windows.h>

#include <string>
#include <vector>

// A program started for a test, killed on destruction if it still runs, so
// that no test leaves a process behind. Its standard output goes to a pipe
// that a thread of this object drains at once (a child may wait until its
// output is read: FlushFileBuffers on a pipe does); output() returns what has
// arrived. Standard input and error are not connected.
// Errors in starting throw std::runtime_error.
class ChildProcess {
public:
    struct Options {
        // The command line exactly as the child sees it: its first word is the
        // child's argv[0]. Empty: the program path, quoted.
        std::string commandLine;
        // The child's current directory; empty: the test's own.
        std::string folder;
        // Changes to the test's environment: "NAME=value" sets, "NAME=" removes.
        std::vector<std::string> environment;
    };

    // program: the full Windows path of the executable (it is not searched for,
    // so a relative command line still starts this file).
    ChildProcess(const std::string& program, const Options& options);
    explicit ChildProcess(const std::string& program) : ChildProcess(program, Options()) {}
    ~ChildProcess();
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ChildProcess& operator=(ChildProcess&&) = delete;

    DWORD id() const { return id_; }
    HANDLE handle() const { return process_; }
    bool running() const;
    // True when the process has ended within timeoutMs.
    bool waitForExit(DWORD timeoutMs);
    // The exit status; STILL_ACTIVE (259) while it runs.
    DWORD exitCode() const;
    // Everything the child has written to standard output so far. Never blocks;
    // once waitForExit has returned true, it holds all the child wrote (a
    // program the child started with inherited handles may still add to it).
    std::string output() const;
    // Ends the process (status 1) and waits for it; nothing when it has ended.
    void kill();

private:
    struct Output;
    static DWORD WINAPI drain(void* output);

    HANDLE process_ = nullptr;
    HANDLE reader_ = nullptr;  // the thread that runs drain
    DWORD id_ = 0;
    Output* output_ = nullptr;  // shared with the thread until it ends
};
