// Language choice and the translators that carry it out.
#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace {

const QString LanguageKey = QStringLiteral("Language");
const QString ChineseCode = QStringLiteral("zh_CN");
const QString EnglishCode = QStringLiteral("en");

// Loads one translation file; a missing file leaves the texts as they are.
void Load(QCoreApplication& app, const QString& file, const QString& folder) {
    auto* translator = new QTranslator(&app);
    if (translator->load(file, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace

UiLanguage LanguageForLocale(const QString& localeName) {
    if (localeName.isEmpty() || localeName == QLatin1String("C") ||
        localeName == QLatin1String("POSIX") || localeName.startsWith(QLatin1String("zh")))
        return UiLanguage::Chinese;
    return UiLanguage::English;
}

UiLanguage ChosenLanguage() {
    const QString chosen = QSettings().value(LanguageKey).toString();
    if (chosen == ChineseCode) return UiLanguage::Chinese;
    if (chosen == EnglishCode) return UiLanguage::English;
    return LanguageForLocale(QLocale::system().name());
}

void RememberLanguage(UiLanguage language) {
    QSettings().setValue(LanguageKey,
                         language == UiLanguage::Chinese ? ChineseCode : EnglishCode);
}

void InstallTranslations(QCoreApplication& app, UiLanguage language) {
    if (language == UiLanguage::Chinese)
        Load(app, QStringLiteral("qtbase_zh_CN"),
             QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    else
        Load(app, QStringLiteral("quorix_en"), QStringLiteral(":/i18n"));
}
