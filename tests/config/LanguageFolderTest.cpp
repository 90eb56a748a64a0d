#include "LanguageFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

namespace {

std::map<std::string, std::string> environment;
std::string languageNumber;
int numberQueries;

const char* readEnvironment(const char* name) {
    auto found = environment.find(name);
    return found == environment.end() ? nullptr : found->second.c_str();
}

void readLanguageNumber(char* number) {
    ++numberQueries;
    std::strncpy(number, languageNumber.c_str(), 4);
    number[4] = 0;
}

std::string folderFor(std::map<std::string, std::string> variables, const std::string& number) {
    environment = std::move(variables);
    languageNumber = number;
    numberQueries = 0;
    char folder[11];
    std::memset(folder, '#', sizeof folder);
    chooseLanguageFolder(folder, readEnvironment, readLanguageNumber);
    EXPECT_NE(nullptr, std::memchr(folder, 0, sizeof folder));
    return folder;
}

TEST(LanguageFolder, FromTheWindowsLanguage) {
    const struct {
        const char* number;
        const char* folder;
    } cases[] = {
        {"042E", ".\\De_DE\\"}, {"0409", ".\\En_US\\"}, {"0407", ".\\De_DE\\"}, {"040C", ".\\Fr_FR\\"},
        {"0C0A", ".\\Es_ES\\"}, {"040A", ".\\Es_ES\\"}, {"0416", ".\\Pt_BR\\"}, {"0410", ".\\It_IT\\"},
        {"0412", ".\\Ko_KR\\"}, {"0411", ".\\Ja_JP\\"}, {"0804", ".\\Zh_CN\\"}, {"0404", ".\\Zh_TW\\"},
        {"0c0a", ".\\Es_ES\\"}, {"042e", ".\\De_DE\\"},
        {"0413", ".\\"},  // a language the table lacks
        {"", ".\\"},      // the query failed
        {"04", ".\\"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.folder, folderFor({}, c.number)) << c.number;
}

TEST(LanguageFolder, FromTheEnvironment) {
    const struct {
        const char* what;
        std::map<std::string, std::string> variables;
        const char* folder;
        int numberQueries;
    } cases[] = {
        {"known locale outside the table", {{"LANG", "Nl_NL"}}, ".\\Nl_NL\\", 0},
        {"the name is used as written", {{"LANG", "fr_fr"}}, ".\\fr_fr\\", 0},
        {"unknown locale", {{"LANG", "Xx_YY"}}, ".\\En_US\\", 1},
        {"Unix form with a code set", {{"LANG", "de_DE.UTF-8"}}, ".\\En_US\\", 1},
        {"C", {{"LANG", "C"}}, ".\\En_US\\", 1},
        {"empty LC_ALL counts as unset", {{"LC_ALL", ""}, {"LANG", "It_IT"}}, ".\\It_IT\\", 0},
        {"LC_ALL over LANG", {{"LC_ALL", "Fr_FR"}, {"LANG", "It_IT"}}, ".\\Fr_FR\\", 0},
        {"LC_ALL unknown, LANG known", {{"LC_ALL", "Xx_YY"}, {"LANG", "It_IT"}}, ".\\En_US\\", 1},
        {"LC_CTYPE and LANG differ", {{"LC_CTYPE", "Fr_FR"}, {"LANG", "It_IT"}}, ".\\En_US\\", 1},
        {"every category alike", {{"LC_COLLATE", "Fr_FR"}, {"LC_CTYPE", "Fr_FR"}, {"LC_MONETARY", "Fr_FR"},
                                  {"LC_NUMERIC", "Fr_FR"}, {"LC_TIME", "Fr_FR"}}, ".\\Fr_FR\\", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.folder, folderFor(c.variables, "0409")) << c.what;
        EXPECT_EQ(c.numberQueries, numberQueries) << c.what;
    }
}

TEST(LanguageFolder, UserLanguageNumberIsFourHexDigits) {
    char number[5];
    std::memset(number, '#', sizeof number);
    userLanguageNumber(number);
    ASSERT_EQ(4u, std::strlen(number));
    EXPECT_EQ(4u, std::strspn(number, "0123456789ABCDEFabcdef"));
}

}  // namespace
