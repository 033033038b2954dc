// The panel's page "度量": the measures of the selection made in the object
// tree, kept up to date while the page is shown, and copied as text.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "window/CommandIds.h"
#include "panel/ControlBar.h"
#include "GameApi.h"
#include "window/MainFrame.h"
#include "panel/MeasurePage.h"
#include "panel/MyTree.h"
#include "document/QuorixDoc.h"
#include "ShellTestSupport.h"

class MeasurePageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        IsolateSettings();
        frame = OpenMaximisedMainWindow();
        QVERIFY(frame);
        page = frame->ControlBar()->Measures();
        tabs = qobject_cast<QTabWidget*>(frame->ControlBar()->widget());
        QVERIFY(tabs);
    }
    void init() {
        frame->Document()->SetModifiedFlag(false);
        QVERIFY(frame->NewDocument());
        tabs->setCurrentIndex(0);
    }
    void cleanupTestCase() { CloseWithoutSaving(frame); }

    // Two faces ticked in the tree while the tree is shown: the page shows
    // their areas and their dihedral angle as soon as it is opened.
    void showsTheSelectionMadeInTheTree() {
        BuildTetrahedron();
        ClickCheckBox(ItemInTreeOrder(*frame->Tree(), 1));
        QVERIFY(QTest::qWaitFor([] { return EngineSelection().value(1); }));
        ClickCheckBox(ItemInTreeOrder(*frame->Tree(), 2));
        QVERIFY(QTest::qWaitFor([] { return EngineSelection().value(2); }));
        QCOMPARE(TreeTexts(*frame->Tree(), 1).mid(1, 2), (QStringList{"  Plant:A", "  Plant:A"}));

        tabs->setCurrentWidget(page);
        QCOMPARE(Column(0), (QStringList{"面积", "面积", "二面角"}));
        QCOMPARE(Column(2), (QStringList{"3.4641", "3.4641", "70.5288°"}));
        QVERIFY(Note()->isHidden());
    }

    // With the page shown, "全清" and "全选" change it at once, and a change the
    // program is not told of (here a selection made straight in the engine)
    // shows within a poll.
    void followsTheSelectionWhileShown() {
        BuildTetrahedron();
        tabs->setCurrentWidget(page);
        Run(CommandId::EditSelectAll);
        QCOMPARE(Column(0).mid(0, 3), (QStringList{"表面积", "体积", "两点距离"}));
        QCOMPARE(Column(2).mid(0, 3), (QStringList{"13.8564", "2.6667", "2.8284"}));
        QCOMPARE(Column(1).at(2), QStringLiteral("点 A、点 B"));

        Run(CommandId::EditClearSelection);
        QCOMPARE(page->Table()->rowCount(), 0);
        QVERIFY(Note()->isVisible());
        QVERIFY(!Note()->text().isEmpty());

        int level = 0, selected = 0;
        std::string tag, name;
        GetGame().GetNextNode(level, tag, name, selected, 0, 0);
        GetGame().SetSelect(tag, name, 1, 0);
        QTRY_COMPARE_WITH_TIMEOUT(Column(0), (QStringList{"表面积", "体积"}),
                                  4 * CMeasurePage::PollMilliseconds);
    }

    // The copy key and the copy button put the chosen rows (else all of them)
    // on the clipboard, one line each with tab-separated cells.
    void copiesRowsAsText() {
        BuildTetrahedron();
        tabs->setCurrentWidget(page);
        Run(CommandId::EditSelectAll);
        QTableWidget* table = page->Table();
        table->setFocus();
        table->selectRow(1);
        QTest::keySequence(table, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("体积\t多面体 ABCD\t2.6667"));

        table->clearSelection();
        QApplication::clipboard()->clear();
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("measureCopy")),
                          Qt::LeftButton);
        const QStringList lines = QApplication::clipboard()->text().split('\n');
        QCOMPARE(lines.size(), table->rowCount());
        QCOMPARE(lines.first(), QStringLiteral("表面积\t多面体 ABCD\t13.8564"));
    }

    // Assistive tools read the table by its name and its cells by their text.
    void tableIsAccessible() {
        BuildTetrahedron();
        tabs->setCurrentWidget(page);
        Run(CommandId::EditSelectAll);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(page->Table());
        QVERIFY(table);
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("度量"));
        QAccessibleTableInterface* cells = table->tableInterface();
        QVERIFY(cells);
        QAccessibleInterface* value = cells->cellAt(1, 2);
        QVERIFY(value);
        QCOMPARE(value->text(QAccessible::Name), QStringLiteral("2.6667"));
    }

    // 构造 → 展开图 on the selected tetrahedron or cylinder: the slider appears
    // for the selected net, a value set on it opens the net as one undo step,
    // and 运动 sets it opening and folding.
    void netOpeningSliderIsAnUndoStep_data() {
        QTest::addColumn<QString>("solid");
        QTest::newRow("tetrahedron") << QStringLiteral("PHD");
        QTest::newRow("cylinder") << QStringLiteral("Round");
    }
    void netOpeningSliderIsAnUndoStep() {
        QFETCH(QString, solid);
        if (solid == QStringLiteral("PHD"))
            BuildTetrahedron();
        else
            BuildCylinder();
        tabs->setCurrentWidget(page);
        QVERIFY(page->NetOpening()->isHidden());
        int level = 0, selected = 0;
        std::string tag, name;
        for (int next = 0, i = 0; GetGame().GetNextNode(level, tag, name, selected, next, 1);
             next = 1, ++i)
            if (tag == solid.toStdString()) GetGame().SetSelect(tag, name, 1, i);
        Run(CommandId::ConstructNet);
        page->Refresh();
        QVERIFY(page->NetOpening()->isVisible());
        QCOMPARE(page->NetOpening()->value(), 0);

        page->NetOpening()->setValue(CMeasurePage::OpeningSteps / 2);
        float opening = 0.0f;
        QCOMPARE(GetGame().GetNetOpening(opening), 1);
        QCOMPARE(opening, 0.5f);
        Run(CommandId::EditUndo);
        float folded = -1.0f;
        QCOMPARE(GetGame().GetNetOpening(folded), 1);
        QCOMPARE(folded, 0.0f);

        Run(CommandId::ViewMove);
        QVERIFY(GetGame().AnimationRunning());
        QTRY_VERIFY(GetGame().GetNetOpening(opening) == 1 && opening > 0.0f);
        GetGame().Move(3);
    }

    // The panel is narrow: the quantity and the value stay in sight at the
    // panel's default width and in a 1024×768 window, however long the
    // objects' names are; the objects' column gives way and shows its whole
    // text as a tooltip.
    void quantityAndValueStayInSight_data() {
        QTest::addColumn<QSize>("window");  // invalid: maximised
        QTest::newRow("default panel width") << QSize();
        QTest::newRow("1024×768") << QSize(1024, 768);
    }
    void quantityAndValueStayInSight() {
        QFETCH(QSize, window);
        if (window.isValid()) {
            frame->showNormal();
            frame->resize(window);
        }
        const char* labels[] = {"A", "B", "C", "D", "A1", "B1", "C1", "D1"};
        for (int corner = 0; corner < 8; ++corner)
            GetGame().CreatePN(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1, labels[corner]);
        GetGame().CreatePolyhedron();
        Run(CommandId::EditSelectAll);
        tabs->setCurrentWidget(page);
        QCoreApplication::processEvents();
        QTableWidget* table = page->Table();
        QVERIFY(table->rowCount() > 0);
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("多面体 ABCDA1B1C1D1"));
        const int inSight = table->viewport()->width();
        for (int column : {0, 2}) {
            const int left = table->columnViewportPosition(column);
            const int width = table->columnWidth(column);
            QVERIFY2(left >= 0 && left + width <= inSight,
                     qPrintable(QString("column %1 at %2 + %3 of %4").arg(column).arg(left).arg(width).arg(inSight)));
            QVERIFY(width >= static_cast<QAbstractItemView*>(table)->sizeHintForColumn(column));
        }
        QCOMPARE(table->item(0, 1)->toolTip(), table->item(0, 1)->text());
        if (window.isValid()) frame->showMaximized();
    }

private:
    void Run(int commandId) { frame->Action(commandId)->trigger(); }
    void ClickCheckBox(QTreeWidgetItem* item) {
        QTest::mouseClick(frame->Tree()->viewport(), Qt::LeftButton, {},
                          CheckBoxCentre(*frame->Tree(), item));
    }
    // An upright cylinder of radius 1 and height 2 through the facade, nothing
    // selected, shown in the tree.
    void BuildCylinder() {
        GameApi& game = GetGame();
        game.CreatePN(0, 0, 0, "O");
        game.CreatePN(0, 0, 2, "P");
        game.CreatePN(1, 0, 0, "R");
        QCOMPARE(game.ConstructRound(1), 1);
        game.ClearSelected();
        Run(CommandId::ViewTree);
        frame->Tree()->expandAll();
        QCoreApplication::processEvents();
    }
    // A regular tetrahedron ABCD of edge 2√2 through the facade, nothing
    // selected, its parts listed and shown in the tree.
    void BuildTetrahedron() {
        GameApi& game = GetGame();
        game.CreatePN(1, 1, 1, "A");
        game.CreatePN(1, -1, -1, "B");
        game.CreatePN(-1, 1, -1, "C");
        game.CreatePN(-1, -1, 1, "D");
        game.CreatePolyhedron();
        game.ClearSelected();
        Run(CommandId::ViewTree);
        frame->Tree()->expandAll();
        QCoreApplication::processEvents();
    }
    QStringList Column(int column) const {
        QStringList texts;
        const QTableWidget* table = page->Table();
        for (int row = 0; row < table->rowCount(); ++row)
            texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
        return texts;
    }
    QLabel* Note() const { return page->findChild<QLabel*>(QStringLiteral("measureNote")); }

    std::unique_ptr<CMainFrame> frame;
    CMeasurePage* page = nullptr;
    QTabWidget* tabs = nullptr;
};

QTEST_MAIN(MeasurePageTest)
#include "tst_measurepage.moc"
