#pragma once
// The language of the windows: the one the user chose last (kept in the settings), else the
// system's (Spanish for a Spanish locale, English otherwise). Choosing another one installs its
// catalogue at once; every open window is told and shows its texts again in it.

#include <QString>

namespace taldor::app {

// The language the program starts in: the one remembered, when it is one the program speaks;
// otherwise the language of `localeName` (the system's locale).
QString StartLanguage(const QString& localeName);

// Makes `language` ("en", "es") the language of every window and of the core's texts, and
// remembers it when `remember` is set. A catalogue that cannot be loaded leaves the program in
// English; `error` then names the file. Needs a QApplication.
bool UseLanguage(const QString& language, bool remember, QString* error = nullptr);

// The language in use ("en" until another one is used).
QString CurrentLanguage();

// The settings key under which the chosen language is kept.
inline constexpr const char* kLanguageSetting = "language";

}  // namespace taldor::app
