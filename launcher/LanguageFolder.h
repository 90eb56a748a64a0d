#pragma once

#include "EnvironmentLocale.h"

// Writes the user's Windows language number into number (room for 5): four
// hexadecimal digits, or "" when it cannot be had.
typedef void (*LanguageNumberReader)(char* number);

void userLanguageNumber(char* number);

// Writes ".\" or ".\Xx_YY\" into folder (room for 11): the locale that the
// environment names when it has the form Xx_YY, else the folder of the
// language number, else the program folder itself.
void chooseLanguageFolder(char* folder, rt::EnvironmentReader environment, LanguageNumberReader languageNumber);
