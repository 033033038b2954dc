// Tree, engine and dialog helpers for the main-window tests.
#include "ShellTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <string>

#include "GameApi.h"
#include "window/MainFrame.h"
#include "document/QuorixDoc.h"
#include "view/QuorixView.h"
#include "app/Settings.h"
#include "window/CommandIds.h"

// Prepares a main window for tests, then operates it and reads it back. Settings are redirected
// first; a window is then opened, waited for and finally dropped with its modified flag cleared.
// Waiting runs the event loop, so the window keeps painting meanwhile. Message boxes are answered
// from a timer, because a modal box holds up the code that opened it.
void IsolateSettings() {
    // A folder of this process's own: test programs run side by side.
    static QTemporaryDir folder;
    // Affects only QSettings objects created afterwards, so this has to run before the window is
    // built.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    // Recovery copies too, also for programs this one starts.
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath(QStringLiteral("config"))));
    // The folder is static, so a second call in the same process meets the same files and has to
    // empty them.
    QSettings(Settings::Organisation, Settings::Application).clear();
}

bool WaitForFirstFrame(const CMainFrame& frame) {
    // The picture stays null until a frame exists; after 10 seconds without one the result is
    // false.
    return QTest::qWaitFor([&] { return !frame.View()->CurrentPicture().isNull(); }, 10000);
}

std::unique_ptr<CMainFrame> OpenMaximisedMainWindow() {
    auto frame = std::make_unique<CMainFrame>();
    frame->showMaximized();
    // On either timeout the unique_ptr destroys the half-ready window, so callers must check for
    // null.
    if (!QTest::qWaitForWindowExposed(frame.get()) || !WaitForFirstFrame(*frame)) return nullptr;
    return frame;
}

void CloseWithoutSaving(std::unique_ptr<CMainFrame>& frame) {
    // Null is accepted, so cleanup also works after a failed opening.
    if (frame) frame->Document()->SetModifiedFlag(false);
    frame.reset();
}

QList<bool> EngineSelection() {
    QList<bool> selection;
    int level = 0, selected = 0;
    std::string tag, name;
    // The fifth argument is 0 for the first node and 1 for each later one; a zero result ends the
    // walk.
    for (int more = GetGame().GetNextNode(level, tag, name, selected, 0, 0); more;
         more = GetGame().GetNextNode(level, tag, name, selected, 1, 0))
        selection.append(selected != 0);
    return selection;
}

QPoint CheckBoxCentre(const QTreeWidget& tree, QTreeWidgetItem* item) {
    QStyleOptionViewItem option;
    option.initFrom(&tree);
    option.rect = tree.visualItemRect(item);
    // Without this feature the style reserves no room for a check box and has no rectangle to
    // report.
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    option.showDecorationSelected = true;
    return tree.style()
        ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &tree)
        .center();
}

void AnswerNextMessageBox(const QString& buttonText, QString* message) {
    // Owned by the application, since it must go on polling after this function returns. Call this
    // before the box opens, and keep *message alive until a button has been clicked.
    auto* poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, buttonText, message] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        // Copied before the click, which may close and destroy the box.
        if (message) *message = box->text();
        for (QAbstractButton* button : box->buttons()) {
            if (buttonText.isEmpty() || button->text() == buttonText) {
                button->click();
                // Deferred, because the timer's own handler is still running.
                poll->deleteLater();
                return;
            }
        }
    });
    poll->start();
}

namespace {

// "打开...\tCtrl+O(&O)" is looked up as "打开", "Save &As..." as "Save As".
QString AsNamedInGuide(const QString& menuText) {
    static const QRegularExpression mnemonic(QStringLiteral("\\(&.\\)"));
    QString text = menuText.section(QLatin1Char('\t'), 0, 0);
    // "(&S)" has to go as a whole before lone ampersands do: "保存(&S)..." becomes "保存...", then
    // "保存"; the other order would leave "(S)".
    text.remove(mnemonic).remove(QLatin1Char('&'));
    while (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text.trimmed();
}

}  // namespace

QStringList MenuTextsMissingFromGuide(CMainFrame& frame) {
    frame.Action(CommandId::AppGuide)->trigger();
    auto* browser = frame.findChild<QTextBrowser*>(QStringLiteral("guideBrowser"));
    if (!browser) return {QStringLiteral("(no guide window)")};
    // Line breaks and runs of spaces become single spaces, so a name wrapped in the guide still
    // matches.
    const QString guide = browser->toPlainText().simplified();
    browser->window()->close();
    QStringList missing;
    const auto check = [&](const QString& menuText) {
        const QString name = AsNamedInGuide(menuText);
        if (!guide.contains(name)) missing << name;
    };
    for (QAction* popup : frame.menuBar()->actions()) {
        check(popup->text());
        for (QAction* item : popup->menu()->actions()) {
            // An action without data gives 0.
            const int id = item->data().toInt();
            // The recent-file entries show file names once there are some.
            const bool recentFile = id >= CommandId::FileRecent1 && id < CommandId::FileRecent1 + 4;
            if (!item->isSeparator() && !recentFile) check(item->text());
        }
    }
    return missing;
}
