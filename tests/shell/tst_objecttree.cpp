// The object tree of the main window: the names it shows for what the
// commands make or rename, and how a rebuild leaves it (neither expanded nor
// scrolled, columns sized, no check box taken for a click).
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "GameApi.h"
#include "ShellTestSupport.h"
#include "dialogs/PointDialog.h"
#include "document/QuorixDoc.h"
#include "panel/MyTree.h"
#include "window/CommandIds.h"
#include "window/MainFrame.h"

namespace {

struct Corner {
    const char* label;
    float x, y, z;
};

const Corner prism[] = {{"A", 0, 0, 0},  {"B", 1, 0, 0},  {"C", 1, 1, 0},  {"D", 0, 1, 0},
                        {"A1", 0, 0, 1}, {"B1", 1, 0, 1}, {"C1", 1, 1, 1}, {"D1", 0, 1, 1}};
const Corner pyramid[] = {{"A", 0, 0, 0}, {"B", 2, 0, 0}, {"C", 2, 2, 0}, {"D", 0, 2, 0},
                          {"P", 1, 1, 2}};

template <std::size_t N>
void BuildSolid(const Corner (&corners)[N]) {
    for (const Corner& c : corners) GetGame().CreatePN(c.x, c.y, c.z, c.label);
    GetGame().CreatePolyhedron();
}

// The solid alone selected, then three new points on the plane z = 0.5.
void SelectSolidAndPlane() {
    GetGame().ClearSelected();
    int level = 0, selected = 0;
    std::string tag, name;
    GetGame().GetNextNode(level, tag, name, selected, 0, 1);
    GetGame().SetSelect(tag, name, 1, 0);  // the solid is listed first
    GetGame().CreatePN(-1, -1, 0.5f, "P");
    GetGame().CreatePN(3, -1, 0.5f, "Q");
    GetGame().CreatePN(-1, 3, 0.5f, "R");
}

// The texts of a tree column without the indentation of children.
QStringList Names(const QTreeWidget& tree, int column = 0) {
    QStringList names;
    for (const QString& text : TreeTexts(tree, column)) names << text.trimmed();
    return names;
}

}  // namespace

using Setup = std::function<void()>;
Q_DECLARE_METATYPE(Setup)

class ObjectTreeTest : public QObject {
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
    }
    void cleanupTestCase() { CloseWithoutSaving(frame); }

    // A command from the menu, then the tree: the objects it made or renamed
    // are named as a teacher names them, and the old names are gone.
    void commandsShowTheirObjectsByName_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("typedName");  // for the point dialog
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("展开图 of a prism")
            << Setup([] { BuildSolid(prism); }) << int(CommandId::ConstructNet) << QString()
            << QStringList{"展开图 ABCD-A1B1C1D1"} << QStringList{"对象 2"};
        QTest::newRow("展开图 of a pyramid")
            << Setup([] { BuildSolid(pyramid); }) << int(CommandId::ConstructNet) << QString()
            << QStringList{"展开图 P-ABCD"} << QStringList{"对象 2"};
        QTest::newRow("截面")
            << Setup([] {
                   BuildSolid(prism);
                   SelectSolidAndPlane();
               })
            << int(CommandId::ConstructSection) << QString()
            << QStringList{"截面 1", "点 1（截面 1）", "点 12（截面 1）"}
            << QStringList{"点 12", "点 23"};
        QTest::newRow("修改当前点 on a section's point")
            << Setup([] {
                   BuildSolid(prism);
                   SelectSolidAndPlane();
                   GetGame().ConstructSection();
               })
            << int(CommandId::ConstructEditPoint) << QStringLiteral("G")
            << QStringList{"点 G", "点 11（截面 1）"} << QStringList{"点 12（截面 1）"};
        QTest::newRow("修改当前点 on a vertex")
            << Setup([] { BuildSolid(pyramid); }) << int(CommandId::ConstructEditPoint)
            << QStringLiteral("S") << QStringList{"点 S", "多面体 ABCDS"}
            << QStringList{"点 P", "多面体 ABCDP"};
        QTest::newRow("坐标点")
            << Setup([] { BuildSolid(pyramid); }) << int(CommandId::ConstructTypedPoint)
            << QStringLiteral("E") << QStringList{"点 E", "点 P"} << QStringList{};
    }
    void commandsShowTheirObjectsByName() {
        QFETCH(Setup, setup);
        QFETCH(int, command);
        QFETCH(QString, typedName);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, absent);
        setup();
        frame->FillTree();
        if (!typedName.isEmpty()) {
            QTimer::singleShot(0, this, [typedName] {
                auto* dialog = qobject_cast<CPointDialog*>(QApplication::activeModalWidget());
                if (!dialog) return;
                dialog->findChild<QLineEdit*>(QStringLiteral("pointName"))->setText(typedName);
                dialog->accept();
            });
        }
        frame->Action(command)->trigger();
        const QStringList names = Names(*frame->Tree());
        for (const QString& name : shown)
            QVERIFY2(names.contains(name), qPrintable(name + ": " + names.join(" | ")));
        for (const QString& name : absent)
            QVERIFY2(!names.contains(name), qPrintable(name + ": " + names.join(" | ")));
        // Beside each name, the engine's own text.
        QCOMPARE(Names(*frame->Tree(), 1).first(), QStringLiteral("PHD:A"));
    }

    // Whatever rebuilds the tree leaves it as a new tree: nothing expanded,
    // the first row at the top, no current item, columns as wide as their
    // texts, and no item change taken for a ticked box (which would select
    // in the engine).
    void rebuildLeavesTheTreeAtRest_data() {
        QTest::addColumn<int>("command");
        QTest::newRow("打开") << 0;
        QTest::newRow("树形图") << int(CommandId::ViewTree);
        QTest::newRow("点") << int(CommandId::ConstructPoint);
        QTest::newRow("删除") << int(CommandId::EditDelete);
        QTest::newRow("撤消") << int(CommandId::EditUndo);
    }
    void rebuildLeavesTheTreeAtRest() {
        QFETCH(int, command);
        BuildSolid(pyramid);
        for (int i = 0; i < 60; ++i) {
            GetGame().CreatePN(i * 0.1f, 0, 0, "");
            GetGame().CreatePN(i * 0.1f, 1, 0, "");
            GetGame().ConstructLine();
        }
        GetGame().ClearSelected();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("lines.qrx"));
        QVERIFY(frame->SaveDocumentAs(path));
        frame->Action(CommandId::ConstructPoint)->trigger();  // a step to undo
        CMyTree* tree = frame->Tree();
        const QList<bool> before = EngineSelection();

        QSignalSpy clicks(tree, &CMyTree::clickHandled);
        frame->Document()->SetModifiedFlag(false);  // no question before the open
        if (command == 0)
            QVERIFY(frame->OpenDocumentFile(path));
        else
            frame->Action(command)->trigger();
        QTest::qWait(20);  // a click would be handled from a zero timer

        QCOMPARE(clicks.count(), 0);
        QVERIFY(tree->topLevelItemCount() > 100);
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            QVERIFY2(!tree->topLevelItem(i)->isExpanded(), qPrintable(QString::number(i)));
        QCOMPARE(tree->verticalScrollBar()->value(), 0);
        QCOMPARE(tree->currentItem(), nullptr);
        for (int column = 0; column < 2; ++column)
            QVERIFY(tree->columnWidth(column) >=
                    static_cast<QAbstractItemView*>(tree)->sizeHintForColumn(column));
        QCOMPARE(TreeChecks(*tree), EngineSelection());
        if (command == int(CommandId::ViewTree)) QCOMPARE(EngineSelection(), before);
    }

private:
    std::unique_ptr<CMainFrame> frame;
};

QTEST_MAIN(ObjectTreeTest)
#include "tst_objecttree.moc"
