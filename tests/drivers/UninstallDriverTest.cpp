// The uninstall driver against the real registry of the Wine prefix, with a
// stand-in as the stored command that records how it was started.
#include "Harness.h"

#include <gtest/gtest.h>

namespace {

class UninstallDriver : public DriverTest {
protected:
    static void SetUpTestSuite()
    {
        openSandbox();
        program = sandbox->path() + "my tools\\un inst.exe";
        sandbox->copy(standInExe(), "my tools\\un inst.exe");
        sandbox->copy(standInExe(), "my.exe");  // what an unquoted path would start
        setEnv("KVTEST", "expanded");
    }

    static long runDriver()
    {
        return Process(uninstallDriverExe(), quoteArg(uninstallDriverExe()), sandbox->path())
            .finish(10000);
    }

    static std::string program;
};

std::string UninstallDriver::program;

// Commands stored beside the product key run the stand-in, so a driver that
// read the wrong key would be seen to run one.
TEST_F(UninstallDriver, WithoutTheProductKeyChangesNothing)
{
    EXPECT_EQ(0, runDriver());
    EXPECT_FALSE(keyExists(makerKey));

    const std::string other = std::string(makerKey) + "\\Other";
    const RegValue decoy = text(REG_SZ, quoteArg(program) + " decoy" + '\0');
    writeValue(makerKey, "Uninstall", decoy);
    writeValue(other.c_str(), "Uninstall", decoy);
    EXPECT_EQ(0, runDriver());
    EXPECT_EQ(decoy, readValue(makerKey, "Uninstall"));
    EXPECT_EQ(decoy, readValue(other.c_str(), "Uninstall"));
    EXPECT_FALSE(keyExists(productKey));
    EXPECT_TRUE(record->entries().empty());
}

TEST_F(UninstallDriver, WithoutACommandDeletesTheKeyAndRunsNothing)
{
    for (const RegValue& uninstall : {absent(), text(REG_SZ, std::string(1, '\0'))}) {
        SCOPED_TRACE(::testing::PrintToString(uninstall));
        writeValue(productKey, "Installation Directory", text(REG_EXPAND_SZ, "C:\\KVX31"));
        if (uninstall.exists)
            writeValue(productKey, "Uninstall", uninstall);
        EXPECT_EQ(0, runDriver());
        EXPECT_FALSE(keyExists(productKey));
        EXPECT_TRUE(keyExists(makerKey));
    }
    EXPECT_TRUE(record->entries().empty());
}

// The command runs exactly as stored, whole, after the key is gone; the
// result says whether it started, not how it ended.
TEST_F(UninstallDriver, RunsTheStoredCommandAfterDeletingTheKey)
{
    const std::string head = quoteArg(program) + " ";
    const std::string fills260 = std::string(260 - head.size(), 'x');
    const std::string long600 = std::string(600 - head.size(), 'y');
    struct Case {
        const char* what;
        DWORD type;
        std::string data;
        const char* exitStatus;  // of the command
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {"quoted path with blanks", REG_SZ, head + "/remove \"two words\"" + '\0', "0",
         {"/remove", "two words"}},
        {"failing command", REG_SZ, head + "/remove" + '\0', "7", {"/remove"}},
        {"no terminator", REG_SZ, head + "-u", "0", {"-u"}},
        {"unexpanded", REG_EXPAND_SZ, head + "%KVTEST%" + '\0', "0", {"%KVTEST%"}},
        {"260 bytes, no terminator", REG_SZ, head + fills260, "0", {fills260}},
        {"600 bytes", REG_SZ, head + long600 + '\0', "0", {long600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        record->clear();
        writeValue(productKey, "Uninstall", text(c.type, c.data));
        setEnv("DRVTEST_EXIT", c.exitStatus);

        EXPECT_EQ(1, runDriver());
        EXPECT_FALSE(keyExists(productKey));
        EXPECT_TRUE(keyExists(makerKey));
        Entry ran;
        if (!record->single(ran))
            continue;
        EXPECT_TRUE(sameIgnoringCase(program, ran.program)) << ran.program;
        EXPECT_EQ("nokey", ran.key) << "ran before the key was deleted";
        EXPECT_EQ(c.arguments, ran.arguments);
    }
}

TEST_F(UninstallDriver, ACommandThatCannotStartGivesZeroAndTheKeyIsGone)
{
    writeValue(productKey, "Uninstall",
               text(REG_SZ, quoteArg(sandbox->path() + "missing.exe") + " /remove" + '\0'));
    EXPECT_EQ(0, runDriver());
    EXPECT_FALSE(keyExists(productKey));
    EXPECT_TRUE(keyExists(makerKey));
    EXPECT_TRUE(record->entries().empty());
}

}  // namespace
