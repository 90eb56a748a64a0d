// Shared by the driver tests: the built programs, a scratch folder, the
// stand-ins' record, processes and the real registry of the Wine prefix.
#pragma once
#include "ChildProcess.h"
#include "DiscFolder.h"

#include <windows.h>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

extern const char productKey[];  // under HKEY_LOCAL_MACHINE
extern const char makerKey[];
extern const char statusName[];

// The built programs, as Windows paths.
std::string installDriverExe();
std::string uninstallDriverExe();
std::string standInExe();
std::string setupBat();

std::string upper(std::string text);
bool sameIgnoringCase(const std::string& a, const std::string& b);

// A DiscFolder whose paths are given with a final backslash, as the driver
// tests join and compare them.
class Sandbox {
public:
    const std::string& path() const { return root_; }
    // Creates the folder (and its parents) below the sandbox; returns its path with a backslash.
    std::string folder(const std::string& relative) const;
    // Copies a file to a path below the sandbox, creating its folder.
    void copy(const std::string& from, const std::string& relative) const { disc_.copyFile(from, relative); }
    void write(const std::string& relative, const std::string& content) const { disc_.writeFile(relative, content); }

private:
    DiscFolder disc_;
    std::string root_ = disc_.path() + "\\";
};

// One line a stand-in appended to the record file: how it was started and
// what it found in the product key at its start. The batch file records only
// its name (%0), current folder and arguments, and "-" for the rest.
struct Entry {
    std::string kind;  // "exe" or "bat"
    std::string program;
    std::string folder;
    std::string key;     // "key" or "nokey"
    std::string status;  // "status" or "nostatus": whether the status value was there
    // The three settings as texts, "(absent)" for a missing one.
    std::string directory;
    std::string installFolder;
    std::string reboot;
    // The raw command line; for the batch file its name and arguments, "%0 %*".
    std::string commandLine;
    std::vector<std::string> arguments;
};
std::ostream& operator<<(std::ostream& out, const Entry& entry);

// The record file named to the stand-ins through DRVTEST_LOG.
class Record {
public:
    explicit Record(std::string path);
    void clear() const;
    std::vector<Entry> entries() const;
    // Waits until at least `count` entries are there.
    bool waitFor(size_t count, DWORD timeoutMs) const;
    // The only entry; a test failure, and false, unless there is exactly one.
    bool single(Entry& entry) const;

private:
    std::string path_;
};

void setEnv(const char* name, const char* value);  // null removes it

// Quotes an argument for the C runtime's command-line parsing.
std::string quoteArg(const std::string& argument);

// A started program (a ChildProcess: killed on destruction if it still runs).
class Process : public ChildProcess {
public:
    // `commandLine`'s first word is argv[0]; `folder` the current folder.
    Process(const std::string& exe, const std::string& commandLine, const std::string& folder);
    // Exit status; -1 when it did not end in time (it is then killed).
    long finish(DWORD timeoutMs);
    bool runningAfter(DWORD ms);
    // Processor time it has used so far, user and kernel, in milliseconds.
    ULONGLONG processorMs() const;
};

struct RegValue {
    bool exists = false;
    DWORD type = 0;
    std::string data;
    bool operator==(const RegValue& o) const
    {
        return exists == o.exists && (!exists || (type == o.type && data == o.data));
    }
};
std::ostream& operator<<(std::ostream& out, const RegValue& value);
RegValue absent();
RegValue text(DWORD type, const std::string& data);  // data as stored, terminator included if wanted

RegValue readValue(const char* key, const char* name);
void writeValue(const char* key, const char* name, const RegValue& value);
bool keyExists(const char* key);
void deleteMakerKey();

// A suite's sandbox and the stand-ins' record in it; no maker's key and no
// stand-in settings before and after each test.
class DriverTest : public ::testing::Test {
protected:
    static void openSandbox();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    static std::unique_ptr<Sandbox> sandbox;
    static std::unique_ptr<Record> record;
};
