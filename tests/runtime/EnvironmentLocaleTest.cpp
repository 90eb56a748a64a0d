/*
 * Checks how rt::setLocaleFromEnvironment turns the locale variables into a locale name, and that
 * a failed call changes nothing. Most calls read a map through a lookup function passed in, so the
 * machine's own variables play no part; the last test uses the real environment. The locale set is
 * state that outlasts each test, so the table's cases first return it to "C".
 */
#include "EnvironmentLocale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

namespace {

// Global because the lookup is a plain function pointer and can carry no context. Each test that
// uses it assigns it before calling.
std::map<std::string, std::string> environment;

// Like getenv, it gives null for a variable that is not set. The pointer leads into the map and is
// valid only until the map is next assigned.
const char* fakeEnvironment(const char* name)
{
    auto it = environment.find(name);
    return it == environment.end() ? nullptr : it->second.c_str();
}

// Null as the expected result means the call fails.
struct LocaleCase {
    std::map<std::string, std::string> variables;
    const char* expected;
};

void PrintTo(const LocaleCase& c, std::ostream* os)
{
    // Values are cut to 20 characters, which keeps the 200-character name out of the test output.
    for (const auto& variable : c.variables) *os << variable.first << "=" << variable.second.substr(0, 20) << " ";
}

class LocaleFromEnvironment : public testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleFromEnvironment, GivesTheNameOrFails)
{
    // Puts the locale back to "C" after whatever ran before; the failing cases below rely on it
    // when they expect "C" to be still in force.
    environment = {};
    ASSERT_STREQ(rt::setLocaleFromEnvironment(fakeEnvironment), "C");

    environment = GetParam().variables;
    const char* result = rt::setLocaleFromEnvironment(fakeEnvironment);
    if (GetParam().expected) {
        EXPECT_STREQ(result, GetParam().expected);
        EXPECT_STREQ(rt::currentLocale(), GetParam().expected);
    } else {
        // The streamed result is printed only when the expectation fails, and then it is not null.
        EXPECT_EQ(result, nullptr) << result;
        EXPECT_STREQ(rt::currentLocale(), "C");
    }
}

const std::string longName(200, 'a');

// LC_ALL goes before the variable of a single category, and that before LANG. If all categories
// agree, the result is one name; otherwise it is five, separated by commas, with LC_CTYPE second,
// LC_NUMERIC fourth and LC_TIME last. So LC_TIME=De_DE alone gives "C,C,C,C,De_DE". One unknown
// name makes the whole call fail, even if the other categories have a valid one.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocaleFromEnvironment,
    testing::Values(
        LocaleCase{{}, "C"},
        LocaleCase{{{"LANG", "Nl_NL"}}, "Nl_NL"},
        LocaleCase{{{"LANG", "nl_nl"}}, "nl_nl"},
        LocaleCase{{{"LANG", "C"}}, "C"},
        LocaleCase{{{"LANG", "POSIX"}}, "POSIX"},
        // Unknown names, a language and country that exist but not together,
        // and other forms of a known locale.
        LocaleCase{{{"LANG", "Xx_YY"}}, nullptr},
        LocaleCase{{{"LANG", "nl_JP"}}, nullptr},
        LocaleCase{{{"LANG", "nl"}}, nullptr},
        LocaleCase{{{"LANG", "nl-NL"}}, nullptr},
        LocaleCase{{{"LANG", "nl_NL.UTF-8"}}, nullptr},
        LocaleCase{{{"LANG", "_NL"}}, nullptr},
        LocaleCase{{{"LANG", "nl_"}}, nullptr},
        LocaleCase{{{"LANG", longName}}, nullptr},
        LocaleCase{{{"LC_ALL", "De_DE"}, {"LANG", "Fr_FR"}}, "De_DE"},
        LocaleCase{{{"LC_ALL", "Xx_YY"}, {"LANG", "Fr_FR"}}, nullptr},
        LocaleCase{{{"LC_ALL", ""}, {"LC_CTYPE", ""}, {"LANG", "Fr_FR"}}, "Fr_FR"},
        LocaleCase{{{"LC_ALL", ""}, {"LANG", ""}}, "C"},
        LocaleCase{{{"LC_CTYPE", "De_DE"}, {"LANG", "Fr_FR"}}, "Fr_FR,De_DE,Fr_FR,Fr_FR,Fr_FR"},
        LocaleCase{{{"LC_TIME", "De_DE"}}, "C,C,C,C,De_DE"},
        LocaleCase{{{"LC_COLLATE", "Fr_FR"}, {"LC_CTYPE", "Fr_FR"}, {"LC_MONETARY", "Fr_FR"},
                    {"LC_NUMERIC", "Fr_FR"}, {"LC_TIME", "Fr_FR"}, {"LANG", "De_DE"}},
                   "Fr_FR"},
        LocaleCase{{{"LC_TIME", "Xx_YY"}, {"LANG", "Fr_FR"}}, nullptr}));

TEST(LocaleFromEnvironmentState, FailedCallKeepsTheLocaleSet)
{
    // Starts from a mixed locale, so that a failed call which reset just some categories would
    // show too.
    environment = {{"LC_NUMERIC", "De_DE"}, {"LANG", "Nl_NL"}};
    ASSERT_STREQ(rt::setLocaleFromEnvironment(fakeEnvironment), "Nl_NL,Nl_NL,Nl_NL,De_DE,Nl_NL");
    environment = {{"LANG", "Xx_YY"}};
    EXPECT_EQ(rt::setLocaleFromEnvironment(fakeEnvironment), nullptr);
    EXPECT_STREQ(rt::currentLocale(), "Nl_NL,Nl_NL,Nl_NL,De_DE,Nl_NL");
}

TEST(LocaleFromEnvironmentState, ReadsTheProcessEnvironment)
{
    // LC_ALL is used because it overrides any other locale variable set on the machine.
    ASSERT_EQ(_putenv("LC_ALL=It_IT"), 0);
    EXPECT_STREQ(rt::setLocaleFromEnvironment(), "It_IT");
    // An empty value removes the variable from the process. The check above is an EXPECT, so this
    // line is reached even when it fails.
    _putenv("LC_ALL=");
}

}  // namespace
