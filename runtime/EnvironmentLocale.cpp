/*
 * Keeps one locale name per category and sets them all from environment variables.
 * setLocaleFromEnvironment picks a name for each category, has isKnownLocale check it against the
 * locales Windows lists, and stores the names only when all are accepted. The current names, the
 * joined text and the search record are shared static data, so calls must not overlap.
 */
#include "EnvironmentLocale.h"

#include <stdlib.h>
#include <string.h>
#include <windows.h>

namespace rt {
namespace {

// In the order of their numbers, which is the order of the joined name.
const char* const categoryVariables[] = {"LC_COLLATE", "LC_CTYPE", "LC_MONETARY", "LC_NUMERIC", "LC_TIME"};
const int categoryCount = sizeof categoryVariables / sizeof categoryVariables[0];

// Longer than any name that can be accepted: "C", "POSIX" or two ISO codes.
const unsigned maxNameLength = 15;

typedef char Name[maxNameLength + 1];

Name currentNames[categoryCount] = {"C", "C", "C", "C", "C"};
// Large enough for the worst case: five names of 15 characters, four commas and the terminator
// make 80.
char joined[categoryCount * (maxNameLength + 1)];

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool equalIgnoringCase(const char* a, const char* b, unsigned length)
{
    for (unsigned i = 0; i < length; ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

// The pair that the locale enumeration looks for (its callback takes no context).
struct {
    const char* language;
    unsigned languageLength;
    const char* country;
    unsigned countryLength;
    bool found;
} wanted;

bool infoEquals(LCID lcid, LCTYPE type, const char* text, unsigned length)
{
    char info[16];
    int written = GetLocaleInfoA(lcid, type, info, sizeof info);
    // written includes the terminator, so "en" gives 3 and matches a length of 2; a failed call
    // gives 0 and never matches.
    return written > 0 && unsigned(written - 1) == length && equalIgnoringCase(info, text, length);
}

BOOL CALLBACK compareLocale(LPSTR lcidText)
{
    // Windows passes the identifier as hexadecimal text: "00000409" becomes 0x409.
    LCID lcid = LCID(strtoul(lcidText, nullptr, 16));
    if (infoEquals(lcid, LOCALE_SISO639LANGNAME, wanted.language, wanted.languageLength) &&
        infoEquals(lcid, LOCALE_SISO3166CTRYNAME, wanted.country, wanted.countryLength)) {
        wanted.found = true;
        // FALSE ends the enumeration, as one match is enough.
        return FALSE;
    }
    return TRUE;
}

bool isKnownLocale(const char* name)
{
    if (strcmp(name, "C") == 0 || strcmp(name, "POSIX") == 0) return true;
    const char* underscore = strchr(name, '_');
    // Both parts are required: "de_DE" splits into "de" and "DE", while "de", "_DE" and "de_" are
    // refused.
    if (!underscore || underscore == name || underscore[1] == '\0') return false;
    wanted.language = name;
    wanted.languageLength = unsigned(underscore - name);
    wanted.country = underscore + 1;
    wanted.countryLength = unsigned(strlen(underscore + 1));
    wanted.found = false;
    EnumSystemLocalesA(compareLocale, LCID_SUPPORTED);
    return wanted.found;
}

const char* nonEmpty(EnvironmentReader read, const char* variable)
{
    const char* value = read(variable);
    return value && *value ? value : nullptr;
}

const char* joinCurrentNames()
{
    bool allSame = true;
    for (int i = 1; i < categoryCount; ++i)
        if (strcmp(currentNames[i], currentNames[0]) != 0) allSame = false;
    // Equal names give a single name; with only LC_NUMERIC set to de_DE the result is
    // "C,C,C,de_DE,C".
    if (allSame) return currentNames[0];
    joined[0] = '\0';
    for (int i = 0; i < categoryCount; ++i) {
        if (i > 0) strcat(joined, ",");
        strcat(joined, currentNames[i]);
    }
    return joined;
}

}  // namespace

const char* processEnvironment(const char* name) { return getenv(name); }

const char* setLocaleFromEnvironment(EnvironmentReader read)
{
    const char* all = nonEmpty(read, "LC_ALL");
    const char* lang = nonEmpty(read, "LANG");
    // Names are collected here first, so that a refusal in a late category leaves currentNames
    // untouched.
    Name names[categoryCount];
    for (int i = 0; i < categoryCount; ++i) {
        const char* name = all;
        if (!name) name = nonEmpty(read, categoryVariables[i]);
        if (!name) name = lang;
        if (!name) name = "C";
        // The length is checked first, which also guarantees that the strcpy below fits.
        if (strlen(name) > maxNameLength || !isKnownLocale(name)) return nullptr;
        strcpy(names[i], name);
    }
    memcpy(currentNames, names, sizeof currentNames);
    return joinCurrentNames();
}

const char* currentLocale() { return joinCurrentNames(); }

}  // namespace rt
