// The program in English, as a user whose system speaks English meets it:
// the translation is installed before the window exists, and no Chinese is
// left in the window, its menus, panel and status bar, nor in any dialog or
// message it opens (file dialogs, export options, print preview, page setup,
// the about box, the point dialog with its range note, the language chooser,
// the question before work is dropped, a failed open). A picture of the
// window with its File menu open is written for people to look at.
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <memory>

#include "AccessibleTexts.h"
#include "ShellTestSupport.h"
#include "app/Translations.h"
#include "dialogs/PointDialog.h"
#include "document/QuorixDoc.h"
#include "export/ExportDialog.h"
#include "window/CommandIds.h"
#include "window/MainFrame.h"

namespace {

bool HasChinese(const QString& text) {
    static const QRegularExpression han(QStringLiteral("[\\x{3000}-\\x{303f}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return text.contains(han);
}

// The texts of `texts` with Chinese in them, but those allowed.
QStringList Chinese(const QStringList& texts, const QStringList& allowed = {}) {
    QStringList found;
    for (const QString& text : texts)
        if (HasChinese(text) && !allowed.contains(text)) found << text;
    return found;
}

}  // namespace

class EnglishTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        IsolateSettings();
        InstallTranslations(*qApp, UiLanguage::English);
        // The file dialogs open in a folder of the test's own.
        QVERIFY(folder.isValid());
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("figures")));
        QVERIFY(QDir::setCurrent(folder.path()));
        frame = OpenMaximisedMainWindow();
        QVERIFY(frame);
        frame->FillTree();
    }
    void cleanupTestCase() { CloseWithoutSaving(frame); }

    void guideNamesEveryMenuItem() {
        const QStringList missing = MenuTextsMissingFromGuide(*frame);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    void menusSpeakEnglish() {
        QStringList titles;
        for (const QAction* popup : frame->menuBar()->actions()) titles << popup->text();
        QCOMPARE(titles, (QStringList{"&File", "&Edit", "&View", "Views", "Construct", "Tools",
                                      "&Help"}));
    }

    void noChineseInTheWindowItsMenusPanelAndPrompts() {
        QStringList found = Chinese(AccessibleTexts(frame.get()));
        for (const QAction* action : frame->findChildren<QAction*>())
            for (const QString& text : {action->text(), action->toolTip(), action->statusTip()})
                if (HasChinese(text)) found << text;
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral(" | "))));
    }

    void dialogsAndMessages_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QStringList>("allowed");
        QTest::newRow("open") << int(CommandId::FileOpen) << QStringList();
        QTest::newRow("save as") << int(CommandId::FileSaveAs) << QStringList();
        QTest::newRow("export") << int(CommandId::FileExportFigure) << QStringList();
        QTest::newRow("three views") << int(CommandId::FileExportThreeViews) << QStringList();
        QTest::newRow("print") << int(CommandId::FilePrint) << QStringList();
        QTest::newRow("print three views") << int(CommandId::FilePrintThreeViews) << QStringList();
        QTest::newRow("print preview") << int(CommandId::FilePrintPreview) << QStringList();
        QTest::newRow("page setup") << int(CommandId::FilePrintSetup) << QStringList();
        QTest::newRow("about") << int(CommandId::AppAbout) << QStringList();
        QTest::newRow("typed point") << int(CommandId::ConstructTypedPoint) << QStringList();
        // Each language is named in its own language, so its reader finds it.
        QTest::newRow("language") << int(CommandId::AppLanguage) << QStringList{"中文"};
    }
    void dialogsAndMessages() {
        QFETCH(int, command);
        QFETCH(QStringList, allowed);
        const QStringList found =
            Chinese(ModalWindowTexts([&] { frame->Action(command)->trigger(); }), allowed);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral(" | "))));
    }

    // The note under the coordinates shows only for a point out of range.
    void pointDialogWithItsRangeNote() {
        bool noted = false;
        const QStringList found = Chinese(ModalWindowTexts(
            [&] { frame->Action(CommandId::ConstructTypedPoint)->trigger(); },
            [&](QWidget* modal) {
                auto* dialog = qobject_cast<CPointDialog*>(modal);
                if (!dialog) return;
                dialog->SetValues(50000.0f, 0.0f, 0.0f, QStringLiteral("A"));
                noted = dialog->findChild<QLabel*>(QStringLiteral("pointNote"))->isVisible();
            }));
        QVERIFY(noted);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral(" | "))));
    }

    void questionBeforeDroppingWork() {
        frame->Document()->SetModifiedFlag(true);
        const QStringList found =
            Chinese(ModalWindowTexts([&] { frame->Action(CommandId::FileNew)->trigger(); }));
        frame->Document()->SetModifiedFlag(false);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral(" | "))));
    }

    void failedOpenMessage() {
        const QStringList found = Chinese(ModalWindowTexts(
            [&] { frame->OpenDocumentFile(QStringLiteral("/nonexistent/figure.qrx")); }));
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral(" | "))));
    }

    void exportOptions() {
        const QStringList found = Chinese(ModalWindowTexts([&] {
            ExportDialog dialog(FigureOptions(), FigureFormat::Tikz, frame.get());
            dialog.exec();
        }));
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral(" | "))));
    }

    void guideIsInEnglish() {
        frame->Action(CommandId::AppGuide)->trigger();
        auto* browser = frame->findChild<QTextBrowser*>(QStringLiteral("guideBrowser"));
        QVERIFY(browser);
        QVERIFY(browser->toPlainText().contains(QStringLiteral("3-D cursor")));
        QVERIFY(!HasChinese(browser->toPlainText()));
        browser->window()->close();
    }

    // The main window with its File menu open, as one picture in the build folder.
    void screenshotWithTheFileMenuOpen() {
        QMenu* file = frame->menuBar()->actions().first()->menu();
        const QPoint at = frame->menuBar()->mapTo(frame.get(), QPoint(0, frame->menuBar()->height()));
        file->popup(frame->mapToGlobal(at));
        QVERIFY(QTest::qWaitForWindowExposed(file));
        QImage picture = frame->grab().toImage();
        QPainter(&picture).drawPixmap(at, file->grab());
        file->hide();
        QVERIFY(picture.save(QStringLiteral("english_main_window.png")));
        QStringList items;
        for (const QAction* action : file->actions())
            if (!action->isSeparator()) items << action->text();
        QCOMPARE(items.first(), QStringLiteral("&New\tCtrl+N"));
        QVERIFY2(!HasChinese(items.join(' ')), qPrintable(items.join(' ')));
    }

private:
    QTemporaryDir folder;
    std::unique_ptr<CMainFrame> frame;
};

QTEST_MAIN(EnglishTest)
#include "tst_english.moc"
