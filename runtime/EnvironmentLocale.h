#pragma once

namespace rt {

// Reads one environment variable: its text, or null when it is not set.
typedef const char* (*EnvironmentReader)(const char* name);

// The process environment (getenv).
const char* processEnvironment(const char* name);

// Sets the locale of every category from the environment, like
// setlocale(LC_ALL, ""): LC_ALL, else the category's own variable, else LANG,
// else "C"; empty variables count as unset. Besides "C" and "POSIX" a name is
// accepted only in the form language_COUNTRY (ISO 639 and ISO 3166, any case)
// naming a locale that Windows knows. Returns the name when all categories
// agree, else their names joined by commas; null when any name is refused, and
// then the locale stays as it was. The text lives until the next call.
const char* setLocaleFromEnvironment(EnvironmentReader read = processEnvironment);

// The current locale in the same form; "C" until a call succeeds.
const char* currentLocale();

}  // namespace rt
