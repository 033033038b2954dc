// The language the program speaks. Chinese is its own language: its texts are
// written in Chinese and need no translation; English comes from a
// translation built with the program. Qt's own texts (standard buttons, file
// dialogs, print preview) follow the same choice.
#pragma once

#include <QString>

class QCoreApplication;

enum class UiLanguage { Chinese, English };

// The language for a system locale name such as "zh_CN", "en_US" or "C":
// Chinese for zh_*, C, POSIX or none, English for any other.
UiLanguage LanguageForLocale(const QString& localeName);
// The language chosen in the settings ("语言 / Language"), else the system locale's.
UiLanguage ChosenLanguage();
// Remembers the language for the next start.
void RememberLanguage(UiLanguage language);
// Makes `language`'s locale the default and loads its translations into the
// application; call it before any window exists and before any text is
// printed, so that every text is made in that language.
void InstallTranslations(QCoreApplication& app, UiLanguage language);
