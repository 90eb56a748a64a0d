#include "Harness.h"

#include "FileText.h"
#include "Wait.h"
#include "WinePaths.h"

#include <gtest/gtest.h>
#include <tlhelp32.h>

const char productKey[] = "SOFTWARE\\Tavrin\\KV31";
const char makerKey[] = "SOFTWARE\\Tavrin";
const char statusName[] = "KV31_Install_Status";

namespace {

// Empty fields are kept, so positions stay fixed: "a||b" gives three fields, and an empty line
// gives one empty field.
std::vector<std::string> split(const std::string& line, char separator)
{
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == separator)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

}  // namespace

std::string installDriverExe() { return windowsPathOf(INSTALLDRIVER_EXE); }
std::string uninstallDriverExe() { return windowsPathOf(UNINSTALLDRIVER_EXE); }
std::string standInExe() { return windowsPathOf(STANDIN_EXE); }
std::string setupBat() { return windowsPathOf(SETUP_BAT); }

std::string upper(std::string text)
{
    // Changes only the letters a to z, so the result does not depend on the locale.
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

bool sameIgnoringCase(const std::string& a, const std::string& b) { return upper(a) == upper(b); }

std::string Sandbox::folder(const std::string& relative) const
{
    disc_.makeFolder(relative);
    return root_ + relative + "\\";
}

Record::Record(std::string path) : path_(std::move(path)) { setEnv("DRVTEST_LOG", path_.c_str()); }

void Record::clear() const { DeleteFileA(path_.c_str()); }

std::vector<Entry> Record::entries() const
{
    std::string content = fileText(path_);
    std::vector<Entry> entries;
    for (std::string line : split(content, '\n')) {
        // Removes the \r of a Windows line end and spaces at the end of the line. A last argument
        // that ends in spaces therefore loses them here.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        if (line.empty())
            continue;
        std::vector<std::string> fields = split(line, '|');
        const size_t fixed = 9;
        // A short line is padded with empty fields, so the nine indexes below are valid. Whatever
        // follows the ninth field is an argument: eleven fields give two.
        fields.resize(fields.size() < fixed ? fixed : fields.size());
        Entry entry{fields[0], fields[1], fields[2], fields[3], fields[4],
                    fields[5], fields[6], fields[7], fields[8], {}};
        entry.arguments.assign(fields.begin() + fixed, fields.end());
        entries.push_back(entry);
    }
    return entries;
}

std::ostream& operator<<(std::ostream& out, const Entry& entry)
{
    out << entry.kind << " " << entry.program << " in " << entry.folder << " (" << entry.key << ", "
        << entry.status << ", " << entry.directory << ", " << entry.installFolder << ", "
        << entry.reboot << ") as " << entry.commandLine;
    for (const std::string& argument : entry.arguments)
        out << " [" << argument << "]";
    return out;
}

bool Record::waitFor(size_t count, DWORD timeoutMs) const
{
    // The file is read again at each check, because other processes append to it meanwhile.
    return waitUntil([&] { return entries().size() >= count; }, timeoutMs, 50);
}

bool Record::single(Entry& entry) const
{
    std::vector<Entry> all = entries();
    if (all.size() != 1) {
        // Records the failure without leaving the test, so the caller has to look at the result
        // before it uses entry.
        ADD_FAILURE() << "expected one program started, got " << ::testing::PrintToString(all);
        return false;
    }
    entry = all[0];
    return true;
}

void setEnv(const char* name, const char* value) { SetEnvironmentVariableA(name, value); }

// The C runtime treats backslashes specially only in front of a quote, so they are counted and
// written once the next character is known.
std::string quoteArg(const std::string& argument)
{
    std::string out = "\"";
    size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Before a quote the backslashes are doubled and one more escapes the quote: one backslash
        // and a quote become three and the quote. Before other characters they stay as they are.
        out.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        out += c;
    }
    out.append(2 * backslashes, '\\');
    return out + "\"";
}

namespace {
ChildProcess::Options started(const std::string& commandLine, const std::string& folder)
{
    ChildProcess::Options options;
    options.commandLine = commandLine;
    options.folder = folder;
    return options;
}
}  // namespace

Process::Process(const std::string& exe, const std::string& commandLine, const std::string& folder)
    : ChildProcess(exe, started(commandLine, folder))
{
}

long Process::finish(DWORD timeoutMs)
{
    return waitForExit(timeoutMs) ? static_cast<long>(exitCode()) : -1;
}

// Returns as soon as the process ends, and waits the whole time only when the answer is true.
bool Process::runningAfter(DWORD ms) { return !waitForExit(ms); }

// Summed over its threads: Wine does not bring another process's times up to
// date while it runs, but reads each thread's times afresh.
ULONGLONG Process::processorMs() const
{
    using Handle = std::unique_ptr<void, decltype(&CloseHandle)>;
    // The snapshot lists the threads of every process; the loop picks out this one's by owner.
    Handle threads(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0), &CloseHandle);
    if (threads.get() == INVALID_HANDLE_VALUE) {
        // A failed snapshot is INVALID_HANDLE_VALUE, not null, so the pointer would pass it to
        // CloseHandle unless it is released here.
        threads.release();
        ADD_FAILURE() << "no thread list: error " << GetLastError();
        return 0;
    }
    auto ticks = [](const FILETIME& t) {
        return (static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
    };
    ULONGLONG total = 0;
    THREADENTRY32 entry;
    // Thread32First fails unless the size is filled in beforehand.
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(threads.get(), &entry); more;
         more = Thread32Next(threads.get(), &entry)) {
        if (entry.th32OwnerProcessID != id())
            continue;
        Handle thread(OpenThread(THREAD_QUERY_INFORMATION, FALSE, entry.th32ThreadID),
                      &CloseHandle);
        FILETIME created, ended, kernel, user;
        // A thread can end between the snapshot and the opening; its handle is then null and it is
        // skipped.
        if (thread && GetThreadTimes(thread.get(), &created, &ended, &kernel, &user))
            total += ticks(kernel) + ticks(user);
    }
    // The times are in units of 100 ns, 10000 to the millisecond. Dividing after the sum keeps the
    // fractions of the single threads from being lost.
    return total / 10000;
}

std::ostream& operator<<(std::ostream& out, const RegValue& value)
{
    if (!value.exists)
        return out << "(absent)";
    out << "type " << value.type << ", " << value.data.size() << " bytes \"";
    for (char c : value.data) {
        if (c == '\0')
            out << "\\0";
        else
            out << c;
    }
    return out << "\"";
}

RegValue absent() { return RegValue(); }

RegValue text(DWORD type, const std::string& data)
{
    RegValue value;
    value.exists = true;
    value.type = type;
    value.data = data;
    return value;
}

// A missing key or value is no test failure: the result then has exists false and compares equal
// to absent(), whatever its type.
RegValue readValue(const char* key, const char* name)
{
    RegValue value;
    HKEY handle;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return value;
    DWORD size = 0;
    // The first query asks only for the size, so the buffer can be made to fit before the second
    // one fetches the data.
    if (RegQueryValueExA(handle, name, nullptr, &value.type, nullptr, &size) == ERROR_SUCCESS) {
        value.data.resize(size);
        value.exists = RegQueryValueExA(handle, name, nullptr, &value.type,
                                        reinterpret_cast<BYTE*>(&value.data[0]),
                                        &size) == ERROR_SUCCESS;
        value.data.resize(size);
    }
    RegCloseKey(handle);
    return value;
}

void writeValue(const char* key, const char* name, const RegValue& value)
{
    HKEY handle;
    // Creates the key or opens an existing one. On failure the assertion returns from this
    // function at once, since there is no handle to use; the check below lets the run continue, so
    // the key is still closed.
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0,
                                             KEY_ALL_ACCESS, nullptr, &handle, nullptr));
    EXPECT_EQ(ERROR_SUCCESS,
              RegSetValueExA(handle, name, 0, value.type,
                             reinterpret_cast<const BYTE*>(value.data.data()),
                             static_cast<DWORD>(value.data.size())));
    RegCloseKey(handle);
}

bool keyExists(const char* key)
{
    HKEY handle;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return false;
    RegCloseKey(handle);
    return true;
}

// The results are not checked, so it may be called when the key does not exist. The product key
// lies below this one and goes with it.
void deleteMakerKey()
{
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, makerKey);
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, makerKey);
}

std::unique_ptr<Sandbox> DriverTest::sandbox;
std::unique_ptr<Record> DriverTest::record;

// A suite has to call this before its first test, because SetUp uses record. The sandbox comes
// first, as the record's path lies in it.
void DriverTest::openSandbox()
{
    sandbox.reset(new Sandbox);
    record.reset(new Record(sandbox->path() + "record.txt"));
}

void DriverTest::TearDownTestSuite()
{
    record.reset();
    sandbox.reset();
}

void DriverTest::SetUp()
{
    // Cleared here as well as in TearDown, so that keys left by an interrupted run do not reach
    // the first test.
    deleteMakerKey();
    record->clear();
    // A null value removes the variable, so a setting made by one test does not reach the programs
    // of the next.
    setEnv("DRVTEST_STATUS", nullptr);
    setEnv("DRVTEST_EXIT", nullptr);
}

void DriverTest::TearDown() { deleteMakerKey(); }
