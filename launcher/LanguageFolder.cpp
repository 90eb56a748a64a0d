#include "LanguageFolder.h"

#include "MenuWindow.h"

#include <string.h>
#include <windows.h>

namespace {
struct Language {
    const char* number;
    const char* folder;
};

// Searched in this order.
const Language languages[] = {
    {"042E", "De_DE"}, {"0409", "En_US"}, {"0407", "De_DE"}, {"040C", "Fr_FR"},
    {"0C0A", "Es_ES"}, {"040A", "Es_ES"}, {"0416", "Pt_BR"}, {"0410", "It_IT"},
    {"0412", "Ko_KR"}, {"0411", "Ja_JP"}, {"0804", "Zh_CN"}, {"0404", "Zh_TW"},
};

void appendFolder(char* folder, const char* name) {
    strncat(folder, name, 5);
    strcat(folder, "\\");
}
}  // namespace

void userLanguageNumber(char* number) {
    if (GetLocaleInfoA(GetUserDefaultLCID(), LOCALE_ILANGUAGE, number, 5) == 0) number[0] = 0;
    number[4] = 0;
}

void chooseLanguageFolder(char* folder, rt::EnvironmentReader environment, LanguageNumberReader languageNumber) {
    strcpy(folder, ".\\");
    const char* locale = rt::setLocaleFromEnvironment(environment);
    if (locale && strlen(locale) == 5 && locale[2] == '_') {
        appendFolder(folder, locale);
        return;
    }
    char number[5] = "";
    languageNumber(number);
    for (const Language& language : languages) {
        if (_strnicmp(number, language.number, 4) == 0) {
            appendFolder(folder, language.folder);
            return;
        }
    }
}

void MenuWindow::languageFolder(char* folder) {
    chooseLanguageFolder(folder, rt::processEnvironment, userLanguageNumber);
}
