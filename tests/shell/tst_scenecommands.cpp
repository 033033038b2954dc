// Scene commands from the main window reaching the engine, and the object
// tree keeping in step with the engine's objects and selection.
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <memory>

#include "GameApi.h"
#include "window/CommandIds.h"
#include "window/MainFrame.h"
#include "panel/MyTree.h"
#include "document/QuorixDoc.h"
#include "view/QuorixView.h"
#include "ShellTestSupport.h"

class SceneCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        IsolateSettings();
        frame = OpenMaximisedMainWindow();
        QVERIFY(frame);
    }
    void init() {
        frame->Document()->SetModifiedFlag(false);
        QVERIFY(frame->NewDocument());
        Run(CommandId::EditSelectLines);  // as the program starts the first time
    }
    void cleanupTestCase() { CloseWithoutSaving(frame); }

    void treeStartsWithTheAxesAfterNew() {
        QCOMPARE(TreeTexts(*frame->Tree(), 1), QStringList{"Other:A"});
        Run(CommandId::ViewTree);
        QCOMPARE(TreeTexts(*frame->Tree(), 1), QStringList{"Other:A"});
    }

    void pointAppearsAtOnceAndMarksTheDocument() {
        ClickView(first);
        Run(CommandId::ConstructPoint);
        QCOMPARE(TreeTexts(*frame->Tree(), 1), (QStringList{"Point:A", "Other:A"}));
        QCOMPARE(TreeChecks(*frame->Tree()), (QList<bool>{true, false}));
        QVERIFY(frame->Document()->IsModified());
        QVERIFY(frame->isWindowModified());
    }

    // Two clicks select two points, "线段" joins them; the tree lists the
    // segment only from the next rebuild.
    void segmentFromTwoClicksJoinsTheTreeAtTheNextRebuild() {
        BuildTwoPoints();
        Run(CommandId::EditClearSelection);
        ClickView(first);
        ClickView(second);
        QCOMPARE(TreeChecks(*frame->Tree()), (QList<bool>{true, true, false}));
        frame->Document()->SetModifiedFlag(false);

        Run(CommandId::ConstructSegment);
        QVERIFY(frame->Document()->IsModified());
        QCOMPARE(TreeTexts(*frame->Tree(), 1), (QStringList{"Point:A", "Point:A", "Other:A"}));
        Run(CommandId::ViewTree);
        QCOMPARE(TreeTexts(*frame->Tree(), 1),
                 (QStringList{"Line:A", "Point:A", "Point:A", "Other:A"}));
        QCOMPARE(TreeChecks(*frame->Tree()), EngineSelection());
    }

    // A round solid from the menus joins the tree as a step; a selection that
    // does not fit makes nothing and the status bar says what it needs.
    void roundSolidsFromTheMenusSayWhatTheyNeed() {
        BuildTwoPoints();
        frame->Document()->SetModifiedFlag(false);
        Run(CommandId::ConstructCylinder);
        QVERIFY(!frame->Document()->IsModified());
        QVERIFY2(frame->statusBar()->currentMessage().contains("底面圆心"),
                 qPrintable(frame->statusBar()->currentMessage()));

        Run(CommandId::ConstructSphere);
        QVERIFY(frame->Document()->IsModified());
        QCOMPARE(TreeTexts(*frame->Tree(), 1),
                 (QStringList{"Round:球", "Point:A", "Point:A", "Other:A"}));
        Run(CommandId::EditUndo);
        QCOMPARE(TreeTexts(*frame->Tree(), 1), (QStringList{"Point:A", "Point:A", "Other:A"}));
    }

    void partsOfASolidHangUnderIt() {
        BuildTetrahedron();
        const QStringList texts = TreeTexts(*frame->Tree(), 1);
        QVERIFY2(texts.value(0) == "PHD:A", qPrintable(texts.join(',')));
        QVERIFY(texts.contains("  Plant:A"));
        QVERIFY(texts.contains("  Line:A"));
        QVERIFY(texts.contains("  Point:A"));
        QCOMPARE(frame->Tree()->topLevelItem(0)->childCount(), 4 + 6 + 4);
    }

    // Each object's name as a teacher would say it, then the engine's own
    // text: points by their labels ("点" letters them in turn), a segment by
    // the labels of its ends.
    void firstColumnNamesEachObjectSecondTheEngines() {
        BuildTwoPoints();
        Run(CommandId::ConstructSegment);
        Run(CommandId::ViewTree);
        QCOMPARE(TreeTexts(*frame->Tree()), (QStringList{"线段 AB", "点 A", "点 B", "坐标系"}));
        QCOMPARE(TreeTexts(*frame->Tree(), 1),
                 (QStringList{"Line:A", "Point:A", "Point:A", "Other:A"}));
    }

    // 选点, 选线, 选面 and 选体, from the 编辑 menu or the toolbar, decide what
    // a click on a solid's edge picks (a lone point is picked in each). One
    // of them is checked at a time, and the choice is kept for the next start.
    void selectionTypeDecidesWhatAClickOnAnEdgePicks_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("measured");  // the first measure of what the click picked
        QTest::newRow("选点") << int(CommandId::EditSelectPoints) << QString();
        QTest::newRow("选线") << int(CommandId::EditSelectLines) << QStringLiteral("segment-length");
        QTest::newRow("选面") << int(CommandId::EditSelectFaces) << QStringLiteral("face-area");
        QTest::newRow("选体") << int(CommandId::EditSelectSolids) << QStringLiteral("surface-area");
    }
    void selectionTypeDecidesWhatAClickOnAnEdgePicks() {
        QFETCH(int, command);
        QFETCH(QString, measured);
        const int toggles[] = {CommandId::EditSelectPoints, CommandId::EditSelectLines,
                               CommandId::EditSelectFaces, CommandId::EditSelectSolids};
        BuildTetrahedron();
        Run(CommandId::EditClearSelection);
        QAction* chosen = frame->Action(command);
        QVERIFY(chosen && frame->findChild<QToolBar*>()->actions().contains(chosen));
        chosen->trigger();
        for (int toggle : toggles)
            QCOMPARE(frame->Action(toggle)->isChecked(), toggle == command);

        ClickView({360, 300});  // the middle of the front edge of the base
        std::vector<Measurement> measures;
        GetGame().GetMeasurements(measures);
        QCOMPARE(measures.empty() ? QString() : QString::fromStdString(measures.front().key),
                 measured);
        Run(CommandId::EditClearSelection);
        ClickView(corners[0]);  // a vertex: a point of the scene
        QVERIFY(EngineSelection().contains(true));

        // A window made later (the next start) begins with the same choice.
        CMainFrame next;
        QVERIFY(next.Action(command)->isChecked());
    }

    void checksFollowSelectAllClearAndViewClicks() {
        BuildTwoPoints();
        Run(CommandId::EditSelectAll);
        QCOMPARE(TreeChecks(*frame->Tree()), (QList<bool>{true, true, true}));
        Run(CommandId::EditClearSelection);
        QCOMPARE(TreeChecks(*frame->Tree()), (QList<bool>{false, false, false}));
        ClickView(second);
        QCOMPARE(TreeChecks(*frame->Tree()), (QList<bool>{false, true, false}));
        QCOMPARE(EngineSelection(), (QList<bool>{false, true, false}));
    }

    // Through the window system, as a real mouse makes it: press, release,
    // press, double click, release. The point is selected once.
    void doubleClickOnAPointSelectsIt() {
        BuildTwoPoints();
        Run(CommandId::EditClearSelection);
        const QPoint inWindow = frame->View()->mapTo(frame.get(), second);
        QTest::mouseDClick(frame->windowHandle(), Qt::LeftButton, {}, inWindow);
        QCOMPARE(EngineSelection(), (QList<bool>{false, true, false}));
        QCOMPARE(TreeChecks(*frame->Tree()), (QList<bool>{false, true, false}));
    }

    void checkBoxClickSelectsAndDeselectsInTheEngine() {
        BuildTwoPoints();
        Run(CommandId::EditClearSelection);
        CMyTree* tree = frame->Tree();
        QTreeWidgetItem* firstPoint = ItemInTreeOrder(*tree, 0);
        ClickCheckBox(firstPoint);
        QVERIFY(QTest::qWaitFor([] { return EngineSelection().value(0); }));
        QCOMPARE(TreeChecks(*tree), (QList<bool>{true, false, false}));
        ClickCheckBox(firstPoint);
        QVERIFY(QTest::qWaitFor([] { return !EngineSelection().value(0); }));
        QCOMPARE(TreeChecks(*tree), (QList<bool>{false, false, false}));
    }

    // The space key and assistive tools toggle check boxes without a click;
    // the engine follows them too.
    void checkBoxToggledByKeyboardSelectsInTheEngine() {
        BuildTwoPoints();
        Run(CommandId::EditClearSelection);
        CMyTree* tree = frame->Tree();
        tree->setFocus();
        tree->setCurrentItem(ItemInTreeOrder(*tree, 1));
        QTest::keyClick(tree, Qt::Key_Space);
        QVERIFY(QTest::qWaitFor([] { return EngineSelection().value(1); }));
        QCOMPARE(TreeChecks(*tree), (QList<bool>{false, true, false}));
    }

    // A click on the text only picks the item: its current check state goes
    // to the engine unchanged.
    void clickOnTheTextKeepsTheSelection() {
        BuildTwoPoints();
        const QList<bool> before = EngineSelection();
        CMyTree* tree = frame->Tree();
        QTreeWidgetItem* secondPoint = ItemInTreeOrder(*tree, 1);
        const QRect row = tree->visualItemRect(secondPoint);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(row.right() - 5, row.center().y()));
        QTest::qWait(20);
        QCOMPARE(tree->currentItem(), secondPoint);
        QCOMPARE(EngineSelection(), before);
    }

    void labelEditIsRejected() {
        BuildTwoPoints();
        CMyTree* tree = frame->Tree();
        QTreeWidgetItem* item = ItemInTreeOrder(*tree, 0);
        tree->setCurrentItem(item);
        tree->editItem(item);
        auto* editor = tree->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->setText(QStringLiteral("改名"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!tree->findChild<QLineEdit*>() || !tree->findChild<QLineEdit*>()->isVisible());
        QCOMPARE(item->text(0), QStringLiteral("点 A"));
    }

    void deleteRemovesFromTheTreeAndMarksTheDocument() {
        BuildTwoPoints();
        Run(CommandId::EditClearSelection);
        ClickView(first);
        frame->Document()->SetModifiedFlag(false);
        Run(CommandId::EditDelete);
        QCOMPARE(TreeTexts(*frame->Tree(), 1), (QStringList{"Point:A", "Other:A"}));
        QVERIFY(frame->Document()->IsModified());
    }

    // What is built on a deleted point goes with it; the status bar says how
    // many objects went, and one undo brings them all back.
    void deleteTakesWhatIsBuiltOnItAndUndoBringsItBack() {
        BuildTwoPoints();
        Run(CommandId::ConstructSegment);
        Run(CommandId::EditClearSelection);
        ClickView(first);
        Run(CommandId::EditDelete);
        QCOMPARE(TreeTexts(*frame->Tree(), 1), (QStringList{"Point:A", "Other:A"}));
        QCOMPARE(frame->statusBar()->currentMessage(), QStringLiteral("删除了 2 个对象"));
        Run(CommandId::EditUndo);
        QCOMPARE(TreeTexts(*frame->Tree(), 1),
                 (QStringList{"Line:A", "Point:A", "Point:A", "Other:A"}));
    }

    void togglesStartAsTheViewDoes() {
        QAction* drawPoint = frame->Action(CommandId::ToolDrawPoint);
        QAction* axes = frame->Action(CommandId::ViewAxes);
        QVERIFY(!drawPoint->isChecked());
        QVERIFY(axes->isChecked());
        drawPoint->trigger();
        axes->trigger();
        QVERIFY(drawPoint->isChecked() && frame->View()->DrawPointMode());
        QVERIFY(!axes->isChecked() && !frame->View()->AxesShown());
        // Documents keep the axes' visibility, so hiding them is a change.
        QVERIFY(frame->Document()->IsModified());
        frame->Document()->SetModifiedFlag(false);
        // A new scene shows its axes again, and the check mark says so.
        QVERIFY(frame->NewDocument());
        QVERIFY(axes->isChecked() && frame->View()->AxesShown());
        drawPoint->trigger();
        QVERIFY(!drawPoint->isChecked());
    }

private:
    void Run(int commandId) { frame->Action(commandId)->trigger(); }
    void ClickView(QPoint where) { QTest::mouseClick(frame->View(), Qt::LeftButton, {}, where); }
    void ClickCheckBox(QTreeWidgetItem* item) {
        QTest::mouseClick(frame->Tree()->viewport(), Qt::LeftButton, {},
                          CheckBoxCentre(*frame->Tree(), item));
    }
    // A tetrahedron of points made by clicks: a triangle on the ground and a
    // point above it, raised by the right button.
    void BuildTetrahedron() {
        for (const QPoint& corner : corners) {
            ClickView(corner);
            Run(CommandId::ConstructPoint);
        }
        QTest::mousePress(frame->View(), Qt::RightButton, {}, QPoint(350, 260));
        QTest::mouseMove(frame->View(), QPoint(350, 180));
        QTest::mouseRelease(frame->View(), Qt::RightButton, {}, QPoint(350, 180));
        Run(CommandId::ConstructPoint);
        Run(CommandId::ConstructPolyhedron);
    }
    // Two points, both selected, listed in the tree before the axes.
    void BuildTwoPoints() {
        ClickView(first);
        Run(CommandId::ConstructPoint);
        ClickView(second);
        Run(CommandId::ConstructPoint);
        QCOMPARE(TreeTexts(*frame->Tree(), 1), (QStringList{"Point:A", "Point:A", "Other:A"}));
    }

    std::unique_ptr<CMainFrame> frame;
    const QPoint corners[3] = {{300, 300}, {420, 300}, {360, 200}};
    const QPoint first{200, 250};
    const QPoint second{380, 180};
};

QTEST_MAIN(SceneCommandsTest)
#include "tst_scenecommands.moc"
