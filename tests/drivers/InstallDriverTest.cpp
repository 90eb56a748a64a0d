// The install driver against the real registry of the Wine prefix, with
// stand-ins for the setup program that record how they were started.
#include "Harness.h"

#include <gtest/gtest.h>

namespace {

RegValue expandSz(const std::string& value) { return text(REG_EXPAND_SZ, value + '\0'); }

class InstallDriver : public DriverTest {
protected:
    static void SetUpTestSuite()
    {
        openSandbox();
        sandbox->copy(installDriverExe(), "plain\\install.exe");
        sandbox->copy(standInExe(), "plain\\setup.exe");
        // What a command split at a blank, '&', ',' or '^', or with %KVTEST%
        // expanded, or one ignoring the folder would run instead.
        for (const char* decoy : {"my.exe", "a.exe", "b\\setup.exe", "setup.exe",
                                  "pdecoyq\\setup.exe", "x(1)y.exe", "x(1)^y.exe"})
            sandbox->copy(standInExe(), decoy);
        // Something for a wildcard in an argument to match in the driver's folder.
        sandbox->write("Kit.txt", "");
        setEnv("KVTEST", "decoy");
    }

    // Starts install.exe of `folder` below the sandbox by its absolute path,
    // in the sandbox folder. Arguments are quoted only where the runtime needs
    // it, since a quoted wildcard is never globbed.
    static Process startDriver(const std::string& folder, const std::vector<std::string>& args)
    {
        std::string exe = sandbox->path() + folder + "install.exe";
        std::string line = quoteArg(exe);
        for (const std::string& arg : args)
            line += " " + (arg.empty() || arg.find_first_of(" \t\"") != std::string::npos
                               ? quoteArg(arg)
                               : arg);
        return Process(exe, line, sandbox->path());
    }
};

TEST_F(InstallDriver, StoresItsSettingsAsPassedAndDoesNotPollUnlessTheChoiceIsNo)
{
    struct Case {
        std::vector<std::string> args;
        const char* directory;
        const char* folder;
        const char* reboot;
    };
    const Case cases[] = {
        {{}, "C:\\KVX31", "KVX31", "Yes"},
        {{"D:\\Prog"}, "D:\\Prog", "KVX31", "Yes"},
        {{"D:\\Prog", "Kit"}, "D:\\Prog", "Kit", "Yes"},
        {{"", "", ""}, "", "", ""},
        // Nothing expanded or globbed (Kit.txt would match K?*; Wine globs
        // nothing for K*?); a fourth argument that would poll is ignored.
        {{"%WINDIR%\\a b", "K?*", "N", "NO"}, "%WINDIR%\\a b", "K?*", "N"},
        {{"d", "f", "NON"}, "d", "f", "NON"},
        {{"d", "f", "NO "}, "d", "f", "NO "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        deleteMakerKey();
        record->clear();
        const RegValue uninstall = text(REG_SZ, std::string("keep me") + '\0');
        writeValue(productKey, "Uninstall", uninstall);
        writeValue(productKey, "Install Folder", expandSz("old"));

        // No status value from the setup and no poll: the final deletion fails.
        EXPECT_EQ(ERROR_FILE_NOT_FOUND, startDriver("plain\\", c.args).finish(10000));
        EXPECT_EQ(expandSz(c.directory), readValue(productKey, "Installation Directory"));
        EXPECT_EQ(expandSz(c.folder), readValue(productKey, "Install Folder"));
        EXPECT_EQ(expandSz(c.reboot), readValue(productKey, "Reboot Now"));
        EXPECT_EQ(uninstall, readValue(productKey, "Uninstall"));
        Entry ran;
        if (record->single(ran)) {
            EXPECT_EQ(std::vector<std::string>{"-sms"}, ran.arguments);
            // The settings are in place before the setup starts.
            EXPECT_EQ(c.directory, ran.directory);
            EXPECT_EQ(c.folder, ran.installFolder);
            EXPECT_EQ(c.reboot, ran.reboot);
        }
    }
}

TEST_F(InstallDriver, ExitsWithZeroAtOnceWhenTheSetupLeftAStatusValue)
{
    struct Case {
        std::vector<std::string> args;
        const char* status;  // what the setup stand-in leaves behind
    };
    const Case cases[] = {
        {{}, "sz"},
        {{"d", "f", "NO"}, "sz"},
        {{"d", "f", "no"}, "dword"},
        // Larger than the status buffer: it exists, so the poll ends.
        {{"d", "f", "NO"}, "big"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args) + " " + c.status);
        setEnv("DRVTEST_STATUS", c.status);
        DWORD started = GetTickCount();
        EXPECT_EQ(0, startDriver("plain\\", c.args).finish(10000));
        EXPECT_LT(GetTickCount() - started, 4000u) << "slept in the poll";
        EXPECT_EQ(absent(), readValue(productKey, statusName));
        EXPECT_EQ(1u, record->entries().size());
        record->clear();
    }
}

TEST_F(InstallDriver, PollsForEveryLetterCaseOfNoAndStoresTheChoiceAsPassed)
{
    for (const char* choice : {"no", "No", "nO", "NO"}) {
        SCOPED_TRACE(choice);
        record->clear();
        Process driver = startDriver("plain\\", {"d", "f", choice});
        EXPECT_TRUE(record->waitFor(1, 10000)) << "the setup did not run";
        EXPECT_TRUE(driver.runningAfter(1500)) << "did not wait for the status value";
        EXPECT_EQ(expandSz(choice), readValue(productKey, "Reboot Now"));
    }
}

// A status value left from an earlier run is gone before the setup starts, so
// the poll waits for a new one, asleep between its queries.
TEST_F(InstallDriver, PollEndsWhenAnotherProcessCreatesTheStatusValue)
{
    writeValue(productKey, statusName, text(REG_SZ, std::string("old") + '\0'));
    Process driver = startDriver("plain\\", {"d", "f", "NO"});
    ASSERT_TRUE(record->waitFor(1, 10000)) << "the setup did not run";
    EXPECT_EQ("nostatus", record->entries()[0].status) << "the setup saw the old status value";
    const ULONGLONG usedBefore = driver.processorMs();
    ASSERT_TRUE(driver.runningAfter(2000));
    EXPECT_LT(driver.processorMs() - usedBefore, 200u) << "busy between its queries";
    const DWORD number = 7;
    writeValue(productKey, statusName,
               text(REG_DWORD, std::string(reinterpret_cast<const char*>(&number), 4)));
    // The next query comes at most 5 s after the last.
    EXPECT_EQ(0, driver.finish(8000));
    EXPECT_EQ(absent(), readValue(productKey, statusName));
}

// The setup gets FOLDER\setup -sms, the folder upper-cased, as its command
// line. Where the folder holds a blank or a metacharacter, folder and setup
// come quoted as one command word: nothing splits it and no %NAME% in it is
// expanded. `seen` is the command line the setup gets, with S for the
// sandbox's folder, upper-cased.
TEST_F(InstallDriver, RunsTheSetupInItsOwnFolderWhateverTheFolderHolds)
{
    struct Case {
        std::string folder;
        const char* standIn;
        std::string seen;
    };
    const std::string S = upper(sandbox->path());
    const Case cases[] = {
        {"cd", "setup.exe", S + "CD\\setup -sms"},
        {"cd\\bat", "setup.bat", S + "CD\\BAT\\setup -sms"},
        {"my cd", "setup.exe", '"' + S + "MY CD\\setup\" -sms"},
        {"my cd\\bat", "setup.bat", '"' + S + "MY CD\\BAT\\setup\" -sms"},
        {"a&b", "setup.exe", '"' + S + "A&B\\setup\" -sms"},
        {"a&b\\bat", "setup.bat", '"' + S + "A&B\\BAT\\setup\" -sms"},
        {"x(1)^y,z;=w", "setup.exe", '"' + S + "X(1)^Y,Z;=W\\setup\" -sms"},
        {"x(1)^y,z;=w\\bat", "setup.bat", '"' + S + "X(1)^Y,Z;=W\\BAT\\setup\" -sms"},
        // Each % stands outside the quotes, as "%".
        {"p%KVTEST%q", "setup.exe", '"' + S + "P\"%\"KVTEST\"%\"Q\\setup\" -sms"},
        // The folder alone is longer than the original 200-byte command buffer.
        {std::string(200, 'l'), "setup.exe", S + std::string(200, 'L') + "\\setup -sms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder + "\\" + c.standIn);
        record->clear();
        const std::string folder = sandbox->folder(c.folder);
        sandbox->copy(installDriverExe(), c.folder + "\\install.exe");
        bool bat = std::string(c.standIn) == "setup.bat";
        sandbox->copy(bat ? setupBat() : standInExe(), c.folder + "\\" + c.standIn);

        EXPECT_EQ(ERROR_FILE_NOT_FOUND, startDriver(c.folder + "\\", {}).finish(10000));
        Entry ran;
        if (!record->single(ran))
            continue;
        EXPECT_EQ(c.seen, ran.commandLine);
        if (!bat) {
            EXPECT_TRUE(sameIgnoringCase(folder + "setup.exe", ran.program)) << ran.program;
        }
        EXPECT_TRUE(sameIgnoringCase(sandbox->path(), ran.folder + "\\")) << ran.folder;
        EXPECT_EQ(std::vector<std::string>{"-sms"}, ran.arguments);
    }
}

// Without a folder in the program path the command is setup -sms, found in
// the current folder; a relative folder stays relative.
TEST_F(InstallDriver, ProgramPathWithoutFolderRunsSetupOfTheCurrentFolder)
{
    sandbox->copy(setupBat(), "bare\\setup.bat");
    sandbox->copy(setupBat(), "bare\\sub\\setup.bat");
    const std::string current = sandbox->folder("bare");
    struct Case {
        const char* argv0;
        const char* command;
    };
    for (const Case& c : {Case{"install", "setup -sms"}, Case{"\\install.exe", "setup -sms"},
                          Case{"sub\\install.exe", "SUB\\setup -sms"}}) {
        SCOPED_TRACE(c.argv0);
        record->clear();
        EXPECT_EQ(ERROR_FILE_NOT_FOUND, Process(installDriverExe(), c.argv0, current).finish(10000));
        Entry ran;
        if (!record->single(ran))
            continue;
        EXPECT_EQ(c.command, ran.commandLine);
        EXPECT_EQ(std::vector<std::string>{"-sms"}, ran.arguments);
    }
}

// A volatile maker's key cannot hold the non-volatile product key. The setup
// still runs; no status value could arrive, so there is no poll, and the
// error is the exit status.
TEST_F(InstallDriver, RunsTheSetupAndEndsWithTheErrorWhenTheKeyCannotBeCreated)
{
    HKEY maker;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_LOCAL_MACHINE, makerKey, 0, nullptr,
                                             REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr,
                                             &maker, nullptr));
    RegCloseKey(maker);
    for (const char* choice : {"NO", "Yes"}) {
        SCOPED_TRACE(choice);
        record->clear();
        EXPECT_EQ(ERROR_CHILD_MUST_BE_VOLATILE,
                  startDriver("plain\\", {"d", "f", choice}).finish(10000))
            << "(-1: still polling)";
        EXPECT_FALSE(keyExists(productKey));
        Entry ran;
        if (record->single(ran)) {
            EXPECT_EQ(std::vector<std::string>{"-sms"}, ran.arguments);
        }
    }
}

}  // namespace
