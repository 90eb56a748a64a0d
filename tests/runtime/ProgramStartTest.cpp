#include "ProgramStart.h"
#include "ShellStart.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string ownFolder()
{
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string text(path);
    return text.substr(0, text.rfind('\\'));
}

std::string currentDirectory()
{
    char path[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, path);
    return path;
}

// The recorder copied as rec.exe into "start tree\bin" (put on PATH) and run
// from "start tree\work dir"; it writes what it saw to the file that
// RECORDER_OUTPUT names.
class ProgramStart : public testing::Test {
protected:
    void SetUp() override
    {
        savedDirectory = currentDirectory();
        root = savedDirectory + "\\start tree";
        bin = root + "\\bin";
        work = root + "\\work dir";
        output = root + "\\recorded.txt";
        CreateDirectoryA(root.c_str(), nullptr);
        CreateDirectoryA(bin.c_str(), nullptr);
        CreateDirectoryA(work.c_str(), nullptr);
        DeleteFileA((work + "\\rec.exe").c_str());
        DeleteFileA(output.c_str());
        ASSERT_TRUE(CopyFileA((ownFolder() + "\\runtime_recorder.exe").c_str(), (bin + "\\rec.exe").c_str(), FALSE));

        char path[32767];
        DWORD length = GetEnvironmentVariableA("PATH", path, sizeof path);
        savedPath.assign(path, length < sizeof path ? length : 0);
        SetEnvironmentVariableA("PATH", (bin + ";" + savedPath).c_str());
        SetEnvironmentVariableA("RECORDER_OUTPUT", output.c_str());
        ASSERT_TRUE(SetCurrentDirectoryA(work.c_str()));
    }

    void TearDown() override
    {
        SetCurrentDirectoryA(savedDirectory.c_str());
        SetEnvironmentVariableA("PATH", savedPath.c_str());
        SetEnvironmentVariableA("RECORDER_OUTPUT", nullptr);
    }

    // Command line, current directory, program path and process id of the started recorder.
    std::vector<std::string> recorded()
    {
        for (int i = 0; i < 200 && GetFileAttributesA(output.c_str()) == INVALID_FILE_ATTRIBUTES; ++i) Sleep(50);
        std::ifstream file(output);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        DeleteFileA(output.c_str());
        return lines;
    }

    std::string savedDirectory, savedPath, root, bin, work, output;
};

TEST_F(ProgramStart, FoundOnPathRunsInTheCurrentDirectoryWithTheParameterAsTyped)
{
    int id = rt::startProgram("rec", "one  two \"three\"", nullptr);
    ASSERT_NE(id, -1);
    std::vector<std::string> lines = recorded();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "rec one  two \"three\"");
    EXPECT_EQ(lines[1], work);
    EXPECT_STRCASEEQ(lines[2].c_str(), (bin + "\\rec.exe").c_str());
    EXPECT_EQ(lines[3], std::to_string(id));
}

TEST_F(ProgramStart, CurrentDirectoryComesBeforePathAndNoParameterAddsNoBlank)
{
    ASSERT_TRUE(CopyFileA((bin + "\\rec.exe").c_str(), (work + "\\rec.exe").c_str(), FALSE));
    ASSERT_NE(rt::startProgram("rec", "", nullptr), -1);
    std::vector<std::string> lines = recorded();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "rec");
    EXPECT_STRCASEEQ(lines[2].c_str(), (work + "\\rec.exe").c_str());
}

TEST_F(ProgramStart, FullPathKeepsArgumentZeroAsWritten)
{
    std::string program = bin + "\\rec  ";
    ASSERT_NE(rt::startProgram(program.c_str(), "x", nullptr), -1);
    std::vector<std::string> lines = recorded();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], program + " x");
}

TEST_F(ProgramStart, FailsWhenNothingCanBeStarted)
{
    // Not found; found but not a program.
    std::ofstream(work + "\\notes.txt") << "text";
    for (const char* program : {"no_such_program", "", "notes.txt"}) {
        SCOPED_TRACE(program);
        EXPECT_EQ(rt::startProgram(program, "x", nullptr), -1);
    }
    EXPECT_EQ(GetFileAttributesA(output.c_str()), INVALID_FILE_ATTRIBUTES);
}

// The start that a program needing elevation gets; Wine never asks for it,
// so it is called directly here.
TEST_F(ProgramStart, ThroughTheShellRunsInTheGivenDirectoryWithTheParameter)
{
    // Started from elsewhere: only the given directory can put it in work dir.
    ASSERT_TRUE(SetCurrentDirectoryA(root.c_str()));
    const std::string parameter = "one  two \"three\"";
    int id = rt::startThroughShell((bin + "\\rec.exe").c_str(), parameter.c_str(), work.c_str(), nullptr);
    ASSERT_NE(id, -1);
    std::vector<std::string> lines = recorded();
    ASSERT_EQ(lines.size(), 4u);
    ASSERT_GT(lines[0].size(), parameter.size());
    EXPECT_EQ(lines[0].substr(lines[0].size() - parameter.size() - 1), " " + parameter) << lines[0];
    EXPECT_EQ(lines[1], work);
    EXPECT_STRCASEEQ(lines[2].c_str(), (bin + "\\rec.exe").c_str());
    EXPECT_EQ(lines[3], std::to_string(id));
}

}  // namespace
