// The main window as the user meets it: menus, keys, toolbar, status bar,
// panel, About box, and what assistive tools can read of it.
#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <memory>

#include "ShellTestSupport.h"
#include "document/QuorixDoc.h"
#include "panel/ControlBar.h"
#include "panel/MeasurePage.h"
#include "panel/MyTree.h"
#include "view/QuorixView.h"
#include "window/CommandIds.h"
#include "window/MainFrame.h"
#include "window/MenuTable.h"

namespace {

// One line per menu item: "id text", "-" for a separator, and " [checked]"
// or " [disabled]" after items in those states.
QStringList DescribeMenu(const QMenu& menu) {
    QStringList lines;
    for (const QAction* action : menu.actions()) {
        // Hidden actions are passed over, so the expected lists in menuTable_data name what a user
        // would see, not what the menu object holds.
        if (!action->isVisible()) continue;
        if (action->isSeparator()) {
            lines.append(QStringLiteral("-"));
            continue;
        }
        // The text goes in raw, with its tab, key name and mnemonic: a disabled Undo becomes
        // "57643 撤消\tCtrl+Z(&U) [disabled]". The number is filled in first because digits can hold
        // no "%" marker for the second arg to mistake for its own.
        QString line = QStringLiteral("%1 %2").arg(action->data().toInt()).arg(action->text());
        // The order of the marks is fixed: an item in both states would end in " [checked]
        // [disabled]".
        if (action->isChecked()) line += QStringLiteral(" [checked]");
        if (!action->isEnabled()) line += QStringLiteral(" [disabled]");
        lines.append(line);
    }
    return lines;
}

// Every key that runs the command, whichever of the window's actions carries it.
QList<QKeySequence> KeysOf(const CMainFrame& frame, int id) {
    // Several actions may carry the same identifier, so their keys are gathered into one list. It
    // stays empty when no action matches. An action without data reads as 0, so 0 is no useful
    // identifier to ask for.
    QList<QKeySequence> keys;
    for (const QAction* action : frame.actions())
        if (action->data().toInt() == id) keys += action->shortcuts();
    return keys;
}

// Looks through the direct children only and returns the first whose accessible name is exactly
// `name`, or null if there is none. The parent must not be null; callers check it with QVERIFY
// before calling.
QAccessibleInterface* ChildNamed(QAccessibleInterface* parent, const QString& name) {
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        if (child && child->text(QAccessible::Name) == name) return child;
    }
    return nullptr;
}

}  // namespace

// One window serves all the tests here. Qt Test runs the slots in the order they are declared, and
// nothing resets the window between them, so a test that changes the window or the document has to
// put back what later tests expect. The menu table, for example, expects Undo disabled, and the
// title test expects an untitled, unmodified document in a maximised window. Think of this before
// adding a test or moving one.
class MainFrameTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        IsolateSettings();
        frame = OpenMaximisedMainWindow();
        // A failure here makes Qt Test skip the test functions, which is why they use `frame`
        // without checking it.
        QVERIFY(frame);
    }
    void cleanupTestCase() { CloseWithoutSaving(frame); }

    // The surface is remade only when the view's size changes, and then at the next frame.
    void pictureFollowsTheViewSize() {
        CQuorixView* view = frame->View();
        QCOMPARE(view->CurrentPicture().size(), view->size());
        // Kept for two uses: to notice that the view has left this size, and as the size to come
        // back to at the end.
        const QSize maximised = view->size();
        frame->showNormal();
        frame->resize(700, 500);
        // The window system may apply the resize later. Without this wait the next one could pass
        // at once, with the old picture still matching the old view size.
        QVERIFY(QTest::qWaitFor([&] { return view->size() != maximised; }));
        // Both sizes are read anew at each poll, so it does not matter if the view passes through
        // sizes in between.
        QVERIFY(QTest::qWaitFor([&] { return view->CurrentPicture().size() == view->size(); }));
        frame->showMaximized();
        // Compared with the remembered size rather than the view's present one, so the wait ends
        // only when the view is back at full size. That also restores the maximised window which
        // the title test asks for.
        QVERIFY(QTest::qWaitFor([&] { return view->CurrentPicture().size() == maximised; }));
    }

    // `popup` is the position in the menu bar, counted from 0, and `items` holds lines in the form
    // DescribeMenu writes. Qt Test turns a const char* streamed into a row into a QString, so the
    // plain literals fit the QString column.
    void menuTable_data() {
        QTest::addColumn<int>("popup");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("file") << 0 << "文件(&F)"
                              << QStringList{"57600 新建\tCtrl+N(&N)",
                                             "57601 打开...\tCtrl+O(&O)",
                                             "57603 保存\tCtrl+S(&S)",
                                             "57604 另存为(&A)...",
                                             "32840 导出图形...\tCtrl+E",
                                             "32841 导出三视图...",
                                             "-",
                                             "57607 打印...\tCtrl+P(&P)",
                                             "32842 打印三视图...",
                                             "57609 打印预览(&V)",
                                             "57606 打印设置(&R)...",
                                             "-",
                                             "57616 最近的文件 [disabled]",
                                             "-",
                                             "57665 退出(&X)"};
        // These are the states of a window in which nothing has been done yet: undo, redo, cut and
        // paste are disabled, and of the four selection modes only "选线" is checked. A test that
        // leaves an undo step behind must not run before this one.
        QTest::newRow("edit") << 1 << "编辑(&E)"
                              << QStringList{"57643 撤消\tCtrl+Z(&U) [disabled]",
                                             "57644 重做\tCtrl+Shift+Z(&R) [disabled]",
                                             "-",
                                             "57635 剪切\tCtrl+X(&T) [disabled]",
                                             "57634 复制\tCtrl+C(&C)",
                                             "57637 粘贴\tCtrl+V(&P) [disabled]",
                                             "32786 删除",
                                             "-",
                                             "32784 全选",
                                             "32783 全清",
                                             "-",
                                             "32890 选点",
                                             "32891 选线 [checked]",
                                             "32892 选面",
                                             "32893 选体"};
        // The three bars count as shown here. The test that switches the status bar and the panel
        // off runs later and brings both back.
        QTest::newRow("view") << 2 << "显示(&V)"
                              << QStringList{"59392 工具栏(&T) [checked]",
                                             "57649 状态栏(&S) [checked]",
                                             "32828 控制条(&C) [checked]",
                                             "-",
                                             "32801 坐标系 [checked]",
                                             "-",
                                             "32802 隐藏\tCtrl+Y(&Y)",
                                             "32803 显示(&X)",
                                             "32805 显示全部",
                                             "32806 隐藏按钮",
                                             "-",
                                             "32807 运动\tCtrl+M(&M)",
                                             "32810 停止运动\tCtrl+T(&T)",
                                             "32811 停止全部运动",
                                             "32820 运动按钮",
                                             "-",
                                             "32813 转动\tCtrl+R(&R)",
                                             "32817 停止转动(&Z)",
                                             "32818 停止全部转动",
                                             "32819 转动按钮",
                                             "-",
                                             "32827 树形图"};
        QTest::newRow("turn") << 3 << "视图"
                              << QStringList{"32860 初始视图", "-", "32861 正视图",
                                             "32862 侧视图", "32863 俯视图", "-",
                                             "32864 斜二测"};
        // No line here ends in [disabled]: the constructions are offered already in the window as
        // first opened.
        QTest::newRow("construct") << 4 << "构造"
                                   << QStringList{"32788 点",
                                                  "32850 坐标点...",
                                                  "32851 修改当前点...",
                                                  "32799 线段",
                                                  "32791 面",
                                                  "32775 多面体",
                                                  "-",
                                                  "32790 线上点",
                                                  "32797 点＋Ｎ个向量",
                                                  "32894 点＋叉积",
                                                  "-",
                                                  "32796 线面交点",
                                                  "32795 线线交点",
                                                  "-",
                                                  "32798 重心",
                                                  "-",
                                                  "32880 圆柱",
                                                  "32881 圆锥",
                                                  "32882 圆台",
                                                  "32883 球",
                                                  "32884 外接球",
                                                  "32885 内切球",
                                                  "32886 圆上的点",
                                                  "-",
                                                  "32887 截面",
                                                  "32888 切割",
                                                  "32889 展开图"};
        // "画点" starts unchecked: the view's drawing mode starts off.
        QTest::newRow("tools") << 5 << "功能" << QStringList{"32776 画点", "-"};
        QTest::newRow("help") << 6 << "帮助(&H)"
                              << QStringList{"32871 使用说明\tF1", "32870 语言 / Language(&L)...",
                                             "-", "57664 关于 Quorix(&A)..."};
    }
    void menuTable() {
        QFETCH(int, popup);
        QFETCH(QString, title);
        QFETCH(QStringList, items);
        const QList<QAction*> popups = frame->menuBar()->actions();
        // Checked before `at(popup)`, which needs an index in range. A popup added to the menu bar
        // fails here until the table has a row for it and this count is raised.
        QCOMPARE(popups.size(), 7);
        QAction* popupAction = popups.at(popup);
        QCOMPARE(popupAction->text(), title);
        // The whole list is compared, so an item added, dropped, moved or in another state fails
        // the row.
        QCOMPARE(DescribeMenu(*popupAction->menu()), items);
    }

    // Positions count separators as well: 3, 7 and 10 are missing from the rows because separators
    // stand there. Twelve rows and three separators make the 15 actions the test expects.
    void toolBarButtonsHaveTheirTips_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("statusTip");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("new") << 0 << 57600 << "新建" << "创建新文档" << true;
        QTest::newRow("open") << 1 << 57601 << "打开" << "打开现有文档" << true;
        QTest::newRow("save") << 2 << 57603 << "保存" << "保存活动文档" << true;
        // Cut and paste are the two disabled buttons, in step with the [disabled] marks on 57635
        // and 57637 in the edit menu's row.
        QTest::newRow("cut") << 4 << 57635 << "剪切" << "剪切选定内容并将其放到剪贴板上" << false;
        QTest::newRow("copy") << 5 << 57634 << "复制" << "将图形作为图片复制到剪贴板上" << true;
        QTest::newRow("paste") << 6 << 57637 << "粘贴" << "插入剪贴板内容" << false;
        QTest::newRow("print") << 8 << 57607 << "打印" << "打印活动文档" << true;
        QTest::newRow("about") << 9 << 57664 << "关于" << "显示程序信息、版本号和版权" << true;
        QTest::newRow("points") << 11 << 32890 << "选点"
                                << "单击线段、面或多面体时选取它的端点或顶点" << true;
        QTest::newRow("lines") << 12 << 32891 << "选线" << "单击线段、面或多面体时选取线段或棱"
                               << true;
        QTest::newRow("faces") << 13 << 32892 << "选面" << "单击面或多面体的棱时选取这个面"
                               << true;
        QTest::newRow("solids") << 14 << 32893 << "选体"
                                << "单击多面体的棱或顶点时选取整个多面体" << true;
    }
    void toolBarButtonsHaveTheirTips() {
        QFETCH(int, position);
        QFETCH(int, id);
        QFETCH(QString, toolTip);
        QFETCH(QString, statusTip);
        QFETCH(bool, enabled);
        // Found by object name, so renaming the toolbar object makes this null and fails the test.
        auto* toolBar = frame->findChild<QToolBar*>(QStringLiteral("toolBar"));
        QVERIFY(toolBar);
        const QList<QAction*> buttons = toolBar->actions();
        // The count comes first: the positions used below run up to 14 and must exist.
        QCOMPARE(buttons.size(), 15);
        QVERIFY(buttons.at(3)->isSeparator());
        QVERIFY(buttons.at(7)->isSeparator());
        QVERIFY(buttons.at(10)->isSeparator());
        QAction* button = buttons.at(position);
        QCOMPARE(button->data().toInt(), id);
        QCOMPARE(button->toolTip(), toolTip);
        QCOMPARE(button->statusTip(), statusTip);
        QCOMPARE(button->isEnabled(), enabled);
        QVERIFY(!button->icon().isNull());
        // The action's state is checked above; this asks the widget the toolbar made for it, which
        // is what the user clicks. The cast gives null if that widget is no tool button.
        auto* toolButton = qobject_cast<QToolButton*>(toolBar->widgetForAction(button));
        QVERIFY(toolButton);
        QCOMPARE(toolButton->isEnabled(), enabled);
    }

    void windowTitleShowsDocumentAndModifiedMark() {
        QVERIFY(frame->isMaximized());
        // "[*]" is Qt's place for the modified mark. windowTitle() returns the text with the
        // placeholder still in it, and the window shows a mark there only while isWindowModified()
        // is true, so the title text itself need not change with the flag.
        QCOMPARE(frame->windowTitle(), QStringLiteral("无标题[*] - Quorix"));
        QVERIFY(!frame->isWindowModified());
        frame->Document()->SetModifiedFlag(true);
        QVERIFY(frame->isWindowModified());
        // Clearing the flag shows that the mark goes away again, and leaves the document
        // unmodified for the tests that follow.
        frame->Document()->SetModifiedFlag(false);
        QVERIFY(!frame->isWindowModified());
    }

    void statusBarIsIdleBetweenStatusTipsAndShowsIndicators() {
        QStatusBar* bar = frame->statusBar();
        auto* idle = bar->findChild<QLabel*>(QStringLiteral("idleMessage"));
        QVERIFY(idle);
        QCOMPARE(idle->text(), QStringLiteral("就绪"));
        QVERIFY(idle->isVisible());
        // Does what resting the mouse on the item would: a status tip event goes to the bar and up
        // to the main window, which shows the tip as a temporary message. QStatusBar hides its
        // ordinary widgets while such a message is up, hence the hidden idle label.
        frame->Action(CommandId::FileOpen)->showStatusText(bar);
        QCOMPARE(bar->currentMessage(), QStringLiteral("打开现有文档"));
        QVERIFY(!idle->isVisible());
        // Ending the temporary message brings the idle label back and leaves the bar idle for
        // later tests.
        bar->clearMessage();
        QVERIFY(idle->isVisible());
        // The labels are looked up as "indicatorCAP", "indicatorNUM" and "indicatorSCRL". Only
        // their presence is checked, since whether the keys are on depends on the machine. The
        // message names the one that is missing.
        for (const char* indicator : {"CAP", "NUM", "SCRL"})
            QVERIFY2(bar->findChild<QLabel*>(QStringLiteral("indicator") + indicator), indicator);
    }

    void statusBarAndPanelComeBackFromTheViewMenu() {
        QAction* statusBarItem = frame->Action(CommandId::ViewStatusBar);
        // Triggered twice, so that the status bar ends as it began.
        statusBarItem->trigger();
        QVERIFY(frame->statusBar()->isHidden());
        QVERIFY(!statusBarItem->isChecked());
        statusBarItem->trigger();
        QVERIFY(frame->statusBar()->isVisible());

        // The panel's own close button hides it; the menu item brings it back.
        CControlBar* panel = frame->ControlBar();
        // Closing the panel goes past the menu item, so this checks that the item follows the
        // panel and not only the other way round. Were it still checked, the next trigger would
        // switch it off instead of on.
        panel->close();
        QVERIFY(!frame->Action(CommandId::ViewControlBar)->isChecked());
        frame->Action(CommandId::ViewControlBar)->trigger();
        QVERIFY(panel->isVisible());
        // The panel must come back docked where it was, not merely become visible.
        QCOMPARE(frame->dockWidgetArea(panel), Qt::RightDockWidgetArea);
    }

    void panelHasTwoTabsAlongTheBottom() {
        CControlBar* panel = frame->ControlBar();
        QCOMPARE(panel->windowTitle(), QStringLiteral("控制条"));
        QCOMPARE(panel->allowedAreas(), Qt::RightDockWidgetArea);
        QVERIFY(panel->features().testFlag(QDockWidget::DockWidgetClosable));
        auto* tabs = qobject_cast<QTabWidget*>(panel->widget());
        QVERIFY(tabs);
        QCOMPARE(tabs->tabPosition(), QTabWidget::South);
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QStringLiteral("选择器"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("度量"));
        // Pointers are compared: the pages must be the very objects that Tree() and Measures()
        // return, since other tests reach the pages through those.
        QCOMPARE(tabs->widget(0), frame->Tree());
        QCOMPARE(tabs->widget(1), panel->Measures());
        // Holds as long as no earlier test has switched tabs.
        QCOMPARE(tabs->currentIndex(), 0);
        // A header can be hidden through the tree or through its header item; either way satisfies
        // the test.
        QVERIFY(frame->Tree()->headerItem()->isHidden() || frame->Tree()->isHeaderHidden());
    }

    // The window has by now been resized and maximised again, and the panel closed and reopened,
    // so this also shows that the default width survives both.
    void panelStartsAtItsDefaultWidth() {
        QCOMPARE(frame->ControlBar()->width(), CControlBar::DefaultWidth);
    }

    // A command may have more than one row: 32807 is reached by Ctrl+M and by Up, 32810 by Ctrl+T
    // and by Down. The identifiers are written as numbers, as in the menu table.
    void menuKeysReachTheirCommands_data() {
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<int>("id");
        QTest::newRow("Ctrl+Y hides") << QKeySequence(Qt::CTRL | Qt::Key_Y) << 32802;
        QTest::newRow("Ctrl+M moves") << QKeySequence(Qt::CTRL | Qt::Key_M) << 32807;
        QTest::newRow("Up moves") << QKeySequence(Qt::Key_Up) << 32807;
        QTest::newRow("Ctrl+T stops") << QKeySequence(Qt::CTRL | Qt::Key_T) << 32810;
        QTest::newRow("Down stops") << QKeySequence(Qt::Key_Down) << 32810;
        QTest::newRow("Ctrl+R rotates") << QKeySequence(Qt::CTRL | Qt::Key_R) << 32813;
        QTest::newRow("Left rotates") << QKeySequence(Qt::Key_Left) << 32813;
        QTest::newRow("Right stops rotating") << QKeySequence(Qt::Key_Right) << 32817;
        QTest::newRow("End stops all rotations") << QKeySequence(Qt::Key_End) << 32818;
        QTest::newRow("Ctrl+N") << QKeySequence(Qt::CTRL | Qt::Key_N) << 57600;
        QTest::newRow("Ctrl+O") << QKeySequence(Qt::CTRL | Qt::Key_O) << 57601;
        QTest::newRow("Ctrl+S") << QKeySequence(Qt::CTRL | Qt::Key_S) << 57603;
        QTest::newRow("Ctrl+P") << QKeySequence(Qt::CTRL | Qt::Key_P) << 57607;
    }
    void menuKeysReachTheirCommands() {
        QFETCH(QKeySequence, key);
        QFETCH(int, id);
        // No key is pressed here; the wiring is checked instead, so the commands do not run.
        // Asking for containment rather than equality lets a command have further keys.
        QVERIFY(KeysOf(*frame, id).contains(key));
        for (const QAction* action : frame->actions())
            if (action->data().toInt() == id) QCOMPARE(action->shortcutContext(), Qt::WindowShortcut);
        // A window shortcut works wherever the focus is inside the window, but only for an action
        // attached to a widget there. The action that Action(id) returns must therefore be among
        // the window's own.
        QVERIFY(frame->actions().contains(frame->Action(id)));
    }

    // A menu item names a key only if that key runs it, and shows no key its
    // text does not name (a menu draws an action's own keys beside a text
    // without a tab).
    void menuItemsShowOnlyTheirOwnKeys() {
        // Mismatches are collected and reported together at the end, so one run shows them all.
        QStringList wrong;
        for (const QAction* popup : frame->menuBar()->actions()) {
            // Only the items directly in each popup are visited; menus nested below them are not
            // entered.
            for (const QAction* item : popup->menu()->actions()) {
                if (item->isSeparator()) continue;
                const int id = item->data().toInt();
                // Takes what follows the first tab, then drops the mnemonic. "新建\tCtrl+N(&N)"
                // gives "Ctrl+N(&N)" and then "Ctrl+N"; "删除" has no tab and gives an empty string.
                QString named = item->text().section(QLatin1Char('\t'), 1);
                named.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
                if (named.isEmpty()) {
                    if (!item->shortcuts().isEmpty()) wrong << item->text() + " draws a key";
                    continue;
                }
                // The name in the text is parsed into a key sequence, so it is compared as a key
                // and not by its spelling.
                const QKeySequence key(named);
                if (!KeysOf(*frame, id).contains(key)) wrong << item->text() + " is not run by its key";
                // The key must belong to this command alone. Actions with the same identifier are
                // let through, because one command's keys may be spread over several actions.
                for (const QAction* other : frame->actions())
                    if (other->data().toInt() != id && other->shortcuts().contains(key))
                        wrong << item->text() + " names a key of " + other->text();
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }

    // A prompt holds the status tip and the tool tip in one string, parted by a line break: in the
    // redo row "恢复上次撤消的操作" is the status tip and "重做" the tool tip.
    void promptsSayWhatTheCommandsDo_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("redo") << int(CommandId::EditRedo) << "恢复上次撤消的操作\n重做";
        QTest::newRow("copy") << int(CommandId::EditCopy) << "将图形作为图片复制到剪贴板上\n复制";
    }
    void promptsSayWhatTheCommandsDo() {
        QFETCH(int, id);
        QFETCH(QString, prompt);
        QCOMPARE(frame->Action(id)->statusTip(), prompt.section('\n', 0, 0));
        QCOMPARE(frame->Action(id)->toolTip(), prompt.section('\n', 1, 1));
    }

    // The tree would use the arrow keys for itself; the commands win.
    void arrowKeysRunCommandsWhileTheTreeHasFocus() {
        // The tree can take the focus only while it is visible and its window is active, so both
        // are seen to first.
        frame->ControlBar()->show();
        frame->activateWindow();
        frame->Tree()->setFocus();
        // Activation may arrive later from the window system. Keys sent before the tree has the
        // focus would not test the conflict.
        QVERIFY(QTest::qWaitFor([&] { return frame->Tree()->hasFocus(); }));
        QSignalSpy move(frame->Action(CommandId::ViewMove), &QAction::triggered);
        QSignalSpy stopAll(frame->Action(CommandId::ViewStopAllRotations), &QAction::triggered);
        QTest::keyClick(frame->Tree(), Qt::Key_Up);
        QTest::keyClick(frame->Tree(), Qt::Key_End);
        // Exactly one each: 0 would mean the tree kept the key, 2 that the command ran twice.
        QCOMPARE(move.count(), 1);
        QCOMPARE(stopAll.count(), 1);
    }

    // Ctrl+X and Ctrl+Z belong to Cut and Undo, not to "显示" and "停止转动".
    void keysOfTheTableWinOverKeysInMenuTexts() {
        // The texts "显示(&X)" and "停止转动(&Z)" carry X and Z as mnemonics; these spies would catch
        // Ctrl+X or Ctrl+Z being taken for them.
        QSignalSpy show(frame->Action(CommandId::ViewShow), &QAction::triggered);
        QSignalSpy stopRotation(frame->Action(CommandId::ViewStopRotate), &QAction::triggered);
        frame->View()->setFocus();
        QTest::keyClick(frame.get(), Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(frame.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(show.count(), 0);
        QCOMPARE(stopRotation.count(), 0);
        // The key lists are asked here rather than a trigger count, because a disabled action does
        // not trigger: the tables above list Cut as disabled, so a count of 0 would say nothing
        // about who owns the key.
        QVERIFY(frame->Action(CommandId::EditCut)->shortcuts().contains(
            QKeySequence(Qt::CTRL | Qt::Key_X)));
        QVERIFY(frame->Action(CommandId::EditUndo)->shortcuts().contains(
            QKeySequence(Qt::CTRL | Qt::Key_Z)));
    }

    // F1 opens the guide in the program's language, its picture drawn at build time.
    void guideOpensWithItsPicture() {
        QVERIFY(KeysOf(*frame, CommandId::AppGuide).contains(QKeySequence(Qt::Key_F1)));
        frame->Action(CommandId::AppGuide)->trigger();
        // The guide is looked up after its command has run, by object name among the main window's
        // descendants.
        auto* browser = frame->findChild<QTextBrowser*>(QStringLiteral("guideBrowser"));
        QVERIFY(browser);
        QVERIFY(browser->isVisible());
        QVERIFY(browser->toPlainText().contains(QStringLiteral("三维光标")));
        // Asks for the picture by name as the browser does when it shows the page. An unknown
        // resource gives a null variant.
        const QVariant picture =
            browser->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("cube.png")));
        QVERIFY(!picture.isNull());
        // Closes the window around the browser, not just the browser, so that it does not stay
        // open over the main window in later tests.
        browser->window()->close();
    }

    // Actions are found by their identifier: two commands sharing one would
    // run each other.
    void menuCommandsHaveDistinctIdentifiers() {
        QSet<int> seen;
        for (const MenuPopup& popup : MainMenuTable())
            for (const MenuEntry& entry : popup.entries) {
                // Entries with the identifier 0 may repeat and are left out of the comparison.
                if (entry.id == 0) continue;
                // The message is the text of the second entry with the identifier; the first is
                // the one to look for in the table.
                QVERIFY2(!seen.contains(entry.id), entry.text);
                seen.insert(entry.id);
            }
    }

    void guideNamesEveryMenuItem() {
        const QStringList missing = MenuTextsMissingFromGuide(*frame);
        // On failure the message lists the missing texts, so the guide can be completed in one go.
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    void aboutBoxShowsIconVersionAndOk() {
        QString title, version;
        bool hasIcon = false;
        // Queued before the command is triggered: the box is modal and trigger() does not return
        // while it is open, so the timer fires inside the box's own event loop. What is learnt
        // there is kept in the locals and compared once the box has closed.
        QTimer::singleShot(0, this, [&] {
            auto* about = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(about);
            title = about->windowTitle();
            for (const QLabel* label : about->findChildren<QLabel*>()) {
                // Only an exact match is kept; with any other text `version` stays empty and the
                // comparison below fails.
                if (label->text() == QStringLiteral("Quorix Version 1.0")) version = label->text();
                if (!label->pixmap().isNull()) hasIcon = true;
            }
            // This click closes the box and lets trigger() return. The button is found by its
            // Chinese text, so the test depends on the program running in Chinese.
            for (QPushButton* button : about->findChildren<QPushButton*>())
                if (button->text() == QStringLiteral("确定")) button->click();
        });
        frame->Action(CommandId::AppAbout)->trigger();
        QCOMPARE(title, QStringLiteral("关于 Quorix"));
        QCOMPARE(version, QStringLiteral("Quorix Version 1.0"));
        QVERIFY(hasIcon);
    }

    void menusPanelTabsAndTreeItemsAreAccessible() {
        QAccessibleInterface* menuBar = QAccessible::queryAccessibleInterface(frame->menuBar());
        QVERIFY(menuBar);
        // The names are given without a mnemonic, because ChildNamed compares them exactly.
        QAccessibleInterface* construct = ChildNamed(menuBar, QStringLiteral("构造"));
        QVERIFY(construct);

        QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(frame->ControlBar());
        QVERIFY(panel);
        QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("控制条"));

        auto* tabs = qobject_cast<QTabWidget*>(frame->ControlBar()->widget());
        // The tab bar is asked rather than the tab widget, since the tabs themselves are its
        // accessible children.
        QAccessibleInterface* tabBar = QAccessible::queryAccessibleInterface(tabs->tabBar());
        QVERIFY(tabBar);
        QVERIFY(ChildNamed(tabBar, QStringLiteral("选择器")));
        QVERIFY(ChildNamed(tabBar, QStringLiteral("度量")));

        // A point in the scene: its tree item is named and checked (it enters selected).
        QTest::mouseClick(frame->View(), Qt::LeftButton, {}, QPoint(100, 100));
        // The click above sets the place in the view, and the command makes the point there. Its
        // expected name, "点 A", counts on no earlier test having left a point in the document.
        frame->Action(CommandId::ConstructPoint)->trigger();
        // The tree lays out its new items when events are next processed.
        QCoreApplication::processEvents();
        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(frame->Tree());
        QVERIFY(tree);
        QAccessibleInterface* pointItem = nullptr;
        // The search stops at the first match, and `pointItem` stays null if there is none. A
        // child may itself be null, so it is tested before its name is read.
        for (int i = 0; i < tree->childCount() && !pointItem; ++i) {
            QAccessibleInterface* child = tree->child(i);
            if (child && child->text(QAccessible::Name) == QStringLiteral("点 A"))
                pointItem = child;
        }
        QVERIFY(pointItem);
        QVERIFY(pointItem->state().checkable);
        QVERIFY(pointItem->state().checked);
        frame->Action(CommandId::EditClearSelection)->trigger();
        // The same interface is asked again after the selection is cleared: the state it reports
        // must follow the scene, not stay as it was when the item was found.
        QVERIFY(!pointItem->state().checked);
        // Making the point changed the document; the flag is cleared so that the window is left
        // unmodified.
        frame->Document()->SetModifiedFlag(false);
    }

private:
    // Set once in initTestCase and handed to CloseWithoutSaving after the last test. The tests
    // borrow it and must not replace it.
    std::unique_ptr<CMainFrame> frame;
};

// Supplies main() with an application object and runs the slots above. The include that follows
// brings in the meta-object code, needed because a Q_OBJECT class is declared in this source file
// and not in a header.
QTEST_MAIN(MainFrameTest)
#include "tst_mainframe.moc"
