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

// The locale that writes dates, numbers and sizes in `language`.
QLocale LocaleFor(UiLanguage language) {
    if (language == UiLanguage::Chinese) return QLocale(QLocale::Chinese, QLocale::China);
    // An English-speaking system keeps its own ways (day before month in
    // Britain); any other gets the American ones, as English programs do.
    const QLocale system = QLocale::system();
    return system.language() == QLocale::English ? system : QLocale(QLocale::English);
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
    QLocale::setDefault(LocaleFor(language));
    if (language == UiLanguage::Chinese) {
        Load(app, QStringLiteral("qtbase_zh_CN"),
             QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        // Installed last, so asked first: Qt's texts that Debian's Chinese
        // leaves in English or keeps English beside.
        Load(app, QStringLiteral("quorix_qt_zh_CN"), QStringLiteral(":/i18n"));
    } else {
        Load(app, QStringLiteral("quorix_en"), QStringLiteral(":/i18n"));
    }
}
