// The program in English, as a user whose system speaks English meets it:
// the translation is installed before the window exists, and no Chinese is
// left in the window, its menus, panel and status bar. A picture of the
// window with its File menu open is written for people to look at.
#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <memory>

#include "ShellTestSupport.h"
#include "app/Translations.h"
#include "window/CommandIds.h"
#include "window/MainFrame.h"

namespace {

bool HasChinese(const QString& text) {
    static const QRegularExpression han(QStringLiteral("[\\x{3000}-\\x{303f}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return text.contains(han);
}

// Every text assistive tools read below `node`, with Chinese in it.
void CollectChinese(QAccessibleInterface* node, QStringList& found, int depth = 0) {
    if (!node || depth > 40) return;
    for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value,
                                   QAccessible::Help, QAccessible::Accelerator}) {
        const QString text = node->text(kind);
        if (HasChinese(text)) found << text;
    }
    for (int i = 0; i < node->childCount(); ++i) CollectChinese(node->child(i), found, depth + 1);
}

}  // namespace

class EnglishTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        IsolateSettings();
        InstallTranslations(*qApp, UiLanguage::English);
        frame = OpenMaximisedMainWindow();
        QVERIFY(frame);
        frame->FillTree();
    }
    void cleanupTestCase() { CloseWithoutSaving(frame); }

    void menusSpeakEnglish() {
        QStringList titles;
        for (const QAction* popup : frame->menuBar()->actions()) titles << popup->text();
        QCOMPARE(titles, (QStringList{"&File", "&Edit", "&View", "Views", "Construct", "Tools",
                                      "&Help"}));
    }

    void noChineseInTheWindowItsMenusPanelAndPrompts() {
        QStringList found;
        CollectChinese(QAccessible::queryAccessibleInterface(frame.get()), found);
        for (QMenu* menu : frame->findChildren<QMenu*>())
            CollectChinese(QAccessible::queryAccessibleInterface(menu), found);
        for (const QAction* action : frame->findChildren<QAction*>())
            for (const QString& text : {action->text(), action->toolTip(), action->statusTip()})
                if (HasChinese(text)) found << text;
        found.removeDuplicates();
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
    std::unique_ptr<CMainFrame> frame;
};

QTEST_MAIN(EnglishTest)
#include "tst_english.moc"
