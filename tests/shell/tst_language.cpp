// The language the program speaks: chosen from the system locale unless the
// settings name one, and carried out by translators installed before any
// window exists, Qt's own texts included.
#include <QAbstractButton>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPageSize>
#include <QTest>
#include <memory>

#include "app/Translations.h"
#include "ShellTestSupport.h"

Q_DECLARE_METATYPE(UiLanguage)

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { IsolateSettings(); }

    void languageFollowsTheSystemLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<UiLanguage>("language");
        QTest::newRow("zh_CN") << "zh_CN" << UiLanguage::Chinese;
        QTest::newRow("zh_TW") << "zh_TW" << UiLanguage::Chinese;
        QTest::newRow("C") << "C" << UiLanguage::Chinese;
        QTest::newRow("POSIX") << "POSIX" << UiLanguage::Chinese;
        QTest::newRow("none") << "" << UiLanguage::Chinese;
        QTest::newRow("en_US") << "en_US" << UiLanguage::English;
        QTest::newRow("de_DE") << "de_DE" << UiLanguage::English;
    }
    void languageFollowsTheSystemLocale() {
        QFETCH(QString, locale);
        QFETCH(UiLanguage, language);
        QCOMPARE(LanguageForLocale(locale), language);
    }

    void rememberedLanguageWinsOverTheSystem() {
        RememberLanguage(UiLanguage::English);
        QCOMPARE(ChosenLanguage(), UiLanguage::English);
        RememberLanguage(UiLanguage::Chinese);
        QCOMPARE(ChosenLanguage(), UiLanguage::Chinese);
    }

    // Message boxes, a text box's context menu, print preview and the
    // panel's buttons are Qt's; in Chinese they speak Chinese.
    void qtsOwnTextsSpeakChinese() {
        InstallTranslations(*qApp, UiLanguage::Chinese);
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Quorix"), QStringLiteral("无法打开"),
                        QMessageBox::Ok);
        QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
        QLineEdit edit;
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions()) texts << action->text().section(QLatin1Char('\t'), 0, 0);
        QVERIFY2(texts.contains(QStringLiteral("撤消(&U)")), qPrintable(texts.join(',')));
        QCOMPARE(QCoreApplication::translate("QPrintPreviewDialog", "Fit width"),
                 QStringLiteral("适应宽度"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("查找范围："));
        QCOMPARE(QCoreApplication::translate("QDockWidget", "Float"), QStringLiteral("悬浮"));
        // Where Debian's Chinese has nothing or keeps the English name beside
        // its own, the program's translation of Qt's texts answers first.
        QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "Folder",
                                             "All other platforms"),
                 QStringLiteral("文件夹"));
        QCOMPARE(QPageSize::name(QPageSize::Letter), QStringLiteral("美国信纸 / ANSI A"));
        QCOMPARE(QPageSize::name(QPageSize::A4), QStringLiteral("A4"));
        // Dates and numbers follow the language too, whatever the system's locale.
        QCOMPARE(QLocale().name(), QStringLiteral("zh_CN"));
    }
};

QTEST_MAIN(LanguageTest)
#include "tst_language.moc"
