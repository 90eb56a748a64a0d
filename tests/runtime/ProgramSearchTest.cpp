#include "ProgramSearch.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

const char* const refused = "(refused)";

struct NameCase {
    std::string name;
    std::string prepared;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.name.substr(0, 40) << '"'; }

class ProgramName : public testing::TestWithParam<NameCase> {};

TEST_P(ProgramName, IsPrepared)
{
    rt::PathBuffer prepared;
    bool accepted = rt::prepareProgramName(GetParam().name.c_str(), prepared);
    EXPECT_EQ(accepted ? std::string(prepared) : refused, GetParam().prepared);
}

const std::string long255(255, 'a');
const std::string long259(259, 'a');

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramName,
    testing::Values(NameCase{"setup", "setup.EXE"}, NameCase{"setup   ", "setup.EXE"},
                    NameCase{"Exit", "Exit.EXE"}, NameCase{"EXIT", "EXIT.EXE"},
                    NameCase{"setup.exe", "setup.exe"}, NameCase{"setup.bat ", "setup.bat"},
                    NameCase{"setup.", "setup"}, NameCase{"setup. ", "setup"}, NameCase{"setup..", "setup."},
                    NameCase{"data.v1\\tool", "data.v1\\tool.EXE"}, NameCase{"data.v1/tool", "data.v1/tool.EXE"},
                    NameCase{"tools\\a.b\\run.cmd", "tools\\a.b\\run.cmd"},
                    NameCase{"C:\\disc\\setup", "C:\\disc\\setup.EXE"}, NameCase{" setup", " setup.EXE"},
                    NameCase{"", refused}, NameCase{"   ", refused}, NameCase{".", refused},
                    // The longest names that fit the buffer, and one character more.
                    NameCase{long255, long255 + ".EXE"}, NameCase{long255 + "a", refused},
                    NameCase{long259 + ".  ", long259}, NameCase{long259 + "a.", refused}));

// A folder tree below the test's own folder, so that rooted names (without a
// drive) reach it too:
//   cur\app.exe cur\both.exe cur\noext cur\data.v1\tool.exe cur\folder.exe\ (a folder)
//   p1\both.exe p1\onpath.exe p1\folder.exe   p2\second.exe
class ProgramSearch : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        char current[MAX_PATH];
        GetCurrentDirectoryA(MAX_PATH, current);
        root = std::string(current) + "\\search_tree";
        for (const char* folder : {"", "\\cur", "\\cur\\data.v1", "\\cur\\folder.exe", "\\p1", "\\p2"})
            CreateDirectoryA((root + folder).c_str(), nullptr);
        for (const char* file : {"\\cur\\app.exe", "\\cur\\both.exe", "\\cur\\noext", "\\cur\\data.v1\\tool.exe",
                                 "\\p1\\both.exe", "\\p1\\onpath.exe", "\\p1\\folder.exe", "\\p2\\second.exe"})
            std::ofstream(root + file) << "x";
    }

    // "%" in a case's text stands for the tree's full path, "^" for it without its drive.
    static std::string expand(const std::string& text)
    {
        std::string result;
        for (char c : text) {
            if (c == '%') result += root;
            else if (c == '^') result += root.substr(2);
            else result += c;
        }
        return result;
    }

    static std::string root;
};

std::string ProgramSearch::root;

TEST_F(ProgramSearch, FindsTheFile)
{
    const std::string longFolder = "%\\" + std::string(250, 'x');
    struct Case {
        std::string name, current, path;
        const char* found;  // null: not found
    } cases[] = {
        {"app", "%\\cur", "%\\p1", "%\\cur\\app.EXE"},
        {"app  ", "%\\cur\\", "", "%\\cur\\app.EXE"},
        {"both", "%\\cur", "%\\p1", "%\\cur\\both.EXE"},
        {"onpath", "%\\cur", "%\\p2;%\\p1", "%\\p1\\onpath.EXE"},
        {"second", "%\\cur", ";;\"%\\p2\";", "%\\p2\\second.EXE"},
        {"second", "%\\cur", longFolder + ";%\\p2", "%\\p2\\second.EXE"},
        {"folder", "%\\cur", "%\\p1", "%\\p1\\folder.EXE"},
        {"noext.", "%\\cur", "", "%\\cur\\noext"},
        {"noext", "%\\cur", "", nullptr},
        {"data.v1\\tool", "%\\cur", "", "%\\cur\\data.v1\\tool.EXE"},
        {"cur\\app", "%", "", "%\\cur\\app.EXE"},
        {"missing", "%\\cur", "%\\p1;%\\p2", nullptr},
        {"app", "%\\p1", "", nullptr},
        // Names with a drive or a root are not searched.
        {"%\\p1\\onpath", "%\\cur", "", "%\\p1\\onpath.EXE"},
        {"^\\p1\\onpath", "%\\cur", "", "^\\p1\\onpath.EXE"},
        {"^/p2/second", "%\\cur", "", "^/p2/second.EXE"},
        {"%\\cur\\onpath", "%\\cur", "%\\p1", nullptr},
        {"\\onpath", "%\\p1", "%\\p1", nullptr},
        {"", "%\\cur", "%\\p1", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " in " + c.current + " with PATH " + c.path);
        rt::PathBuffer found;
        bool ok = rt::findProgram(expand(c.name).c_str(), expand(c.current).c_str(), expand(c.path).c_str(),
                                  rt::fileExists, found);
        if (c.found) {
            EXPECT_TRUE(ok);
            EXPECT_EQ(found, expand(c.found));
        } else {
            EXPECT_FALSE(ok) << found;
        }
    }
}

}  // namespace
