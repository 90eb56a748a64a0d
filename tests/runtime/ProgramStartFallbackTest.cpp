#include "ProgramStart.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <memory>
#include <string>

#include "CurrentDirectory.h"

namespace {

// What the stand-ins for the system are told to do and what they were given.
struct Starts {
    int createResult = -1;
    unsigned long createError = 0;
    int shellResult = -1;
    int shellCalls = 0;
    std::string file;
    std::unique_ptr<std::string> parameter, directory;  // null: passed as none
    HWND owner = nullptr;
};
Starts starts;

std::unique_ptr<std::string> textOrNone(const char* text)
{
    return text ? std::make_unique<std::string>(text) : nullptr;
}

int fakeCreate(const char*, char*, unsigned long& error)
{
    if (starts.createResult == -1) error = starts.createError;
    return starts.createResult;
}

int fakeShell(const char* file, const char* parameter, const char* directory, HWND owner)
{
    ++starts.shellCalls;
    starts.file = file;
    starts.parameter = textOrNone(parameter);
    starts.directory = textOrNone(directory);
    starts.owner = owner;
    return starts.shellResult;
}

const rt::ProcessStarters fakes = {fakeCreate, fakeShell};
HWND const menuWindow = reinterpret_cast<HWND>(0x1234);

struct FallbackCase {
    const char* name;
    int createResult;
    unsigned long createError;
    int shellResult;
    bool throughShell;
    int result;
};

void PrintTo(const FallbackCase& c, std::ostream* os) { *os << c.name; }

// setup.exe in "fallback tree", the current directory.
class InFallbackTree : public testing::Test {
protected:
    void SetUp() override
    {
        folder = currentDirectory() + "\\fallback tree";
        CreateDirectoryA(folder.c_str(), nullptr);
        std::ofstream(folder + "\\setup.exe") << "x";
        inFolder = std::make_unique<CurrentDirectory>(folder);
        ASSERT_TRUE(inFolder->changed());
        starts = Starts();
    }

    std::string folder;
    std::unique_ptr<CurrentDirectory> inFolder;
};

class StartFallback : public InFallbackTree, public testing::WithParamInterface<FallbackCase> {};

TEST_P(StartFallback, OnlyElevationGoesThroughTheShell)
{
    starts.createResult = GetParam().createResult;
    starts.createError = GetParam().createError;
    starts.shellResult = GetParam().shellResult;
    EXPECT_EQ(rt::startProgram("setup", "/q  \"a b\"", menuWindow, fakes), GetParam().result);
    ASSERT_EQ(starts.shellCalls, GetParam().throughShell ? 1 : 0);
    if (!GetParam().throughShell) return;
    EXPECT_EQ(starts.file, folder + "\\setup.EXE");
    ASSERT_TRUE(starts.parameter);
    EXPECT_EQ(*starts.parameter, "/q  \"a b\"");
    ASSERT_TRUE(starts.directory);
    EXPECT_EQ(*starts.directory, folder);
    EXPECT_EQ(starts.owner, menuWindow);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartFallback,
    testing::Values(FallbackCase{"started directly", 4321, 0, 99, false, 4321},
                    FallbackCase{"needs elevation", -1, 740, 5678, true, 5678},
                    FallbackCase{"needs elevation, declined or failed", -1, 740, -1, true, -1},
                    FallbackCase{"file not found", -1, ERROR_FILE_NOT_FOUND, 5678, false, -1},
                    FallbackCase{"access denied", -1, ERROR_ACCESS_DENIED, 5678, false, -1},
                    FallbackCase{"not a program", -1, ERROR_BAD_EXE_FORMAT, 5678, false, -1}));

TEST_F(InFallbackTree, EmptyParameterReachesTheShellAsNone)
{
    starts.createError = 740;
    starts.shellResult = 5678;
    EXPECT_EQ(rt::startProgram("setup", "", menuWindow, fakes), 5678);
    ASSERT_EQ(starts.shellCalls, 1);
    EXPECT_FALSE(starts.parameter);
}

}  // namespace
