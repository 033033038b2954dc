// What the window says about constructions: every construction and the
// commands that start a motion or a turn say what to select; with nothing
// fitting selected each says why it made nothing; new points are lettered in
// turn, and the typed-point dialog offers the next free letter.
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <memory>

#include "GameApi.h"
#include "ShellTestSupport.h"
#include "document/QuorixDoc.h"
#include "dialogs/PointDialog.h"
#include "view/QuorixView.h"
#include "window/CommandIds.h"
#include "window/MainFrame.h"

// Drives one shared main window through its menu actions and checks the status tips, the refusal
// messages and the letters given to new points. The window is opened once, and each test function
// and data row starts from a new document, so labels begin at "A" again and nothing made earlier
// can satisfy a construction. Results are read from the status bar, the document's modified flag
// and the engine's current point.
class ConstructionPromptsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        IsolateSettings();
        frame = OpenMaximisedMainWindow();
        QVERIFY(frame);
    }
    void init() {
        // Cleared first, so that replacing the previous test's document raises no question about
        // saving, which would block the run.
        frame->Document()->SetModifiedFlag(false);
        QVERIFY(frame->NewDocument());
    }
    void cleanupTestCase() { CloseWithoutSaving(frame); }

    void everyConstructionAndMotionSaysWhatToSelect() {
        QList<QAction*> actions;
        // The menu is found by its displayed title, so a change of that text leaves the list
        // empty.
        for (QAction* popup : frame->menuBar()->actions())
            if (popup->text() == QStringLiteral("构造")) actions = popup->menu()->actions();
        // Without this check an empty list would pass the loop below unnoticed.
        QVERIFY(!actions.isEmpty());
        for (int id : {CommandId::ViewMove, CommandId::ViewMoveButton, CommandId::ViewRotate,
                       CommandId::ViewRotateButton})
            actions.append(frame->Action(id));
        for (const QAction* action : actions) {
            if (action->isSeparator()) continue;
            QVERIFY2(!action->statusTip().isEmpty(), qPrintable(action->text()));
        }
        // A section can also cut a solid of revolution, and the tip has to mention it.
        QVERIFY(frame->Action(CommandId::ConstructSection)->statusTip().contains("旋转体"));
    }

    void refusalsSayWhy_data() {
        QTest::addColumn<int>("command");
        // Only the beginning of the message, so the wording after it may change without touching
        // the row.
        QTest::addColumn<QString>("reason");
        using namespace CommandId;
        QTest::newRow("segment") << int(ConstructSegment) << "线段：请依次选择至少两个点";
        QTest::newRow("face") << int(ConstructFace) << "面：请依次选择";
        QTest::newRow("polyhedron") << int(ConstructPolyhedron) << "多面体：请选择";
        QTest::newRow("on a segment") << int(ConstructPointOnLine) << "线上点：请选择一条线段";
        QTest::newRow("plus vectors") << int(ConstructPointPlusVectors) << "点＋N个向量：";
        QTest::newRow("plus cross") << int(ConstructPointPlusCross) << "点＋叉积：";
        QTest::newRow("segment meets face") << int(ConstructLineFaceIntersection) << "线面交点：";
        QTest::newRow("segment meets segment")
            << int(ConstructLineLineIntersection) << "线线交点：";
        QTest::newRow("centroid") << int(ConstructCentroid) << "重心：";
        QTest::newRow("section") << int(ConstructSection) << "截面：";
        QTest::newRow("cut") << int(ConstructCut) << "切割：请选择一个多面体";
        QTest::newRow("move") << int(ViewMove) << "运动：";
        QTest::newRow("move button") << int(ViewMoveButton) << "运动：";
        QTest::newRow("rotate") << int(ViewRotate) << "转动：请先选择作为转轴的线段";
        QTest::newRow("rotate button") << int(ViewRotateButton) << "转动：";
    }
    void refusalsSayWhy() {
        QFETCH(int, command);
        QFETCH(QString, reason);
        // Otherwise a message left by an earlier row could pass for this one's: both motion rows
        // expect "运动：".
        frame->statusBar()->clearMessage();
        frame->Action(command)->trigger();
        QVERIFY2(frame->statusBar()->currentMessage().startsWith(reason),
                 qPrintable(frame->statusBar()->currentMessage()));
        // A refused command must leave the document untouched; init() cleared the flag, so a set
        // flag comes from this command.
        QVERIFY(!frame->Document()->IsModified());
    }

    // Points from the menu take the first letter no point carries; a typed
    // name stays as typed, and the dialog offers the next free letter.
    void newPointsAreLetteredInTurn() {
        for (const char* expected : {"A", "B", "C"}) {
            frame->Action(CommandId::ConstructPoint)->trigger();
            QCOMPARE(CurrentLabel(), std::string(expected));
        }
        QString offered;
        // A, B and C are taken, so D is offered. The typed "D1" is a different label and leaves D
        // free for the next menu point, after which E is offered.
        TypeNextPoint("D1", &offered);
        QCOMPARE(offered, QStringLiteral("D"));
        frame->Action(CommandId::ConstructPoint)->trigger();
        QCOMPARE(CurrentLabel(), std::string("D"));
        TypeNextPoint(QString(), &offered);
        QCOMPARE(offered, QStringLiteral("E"));
    }

private:
    static std::string CurrentLabel() {
        // The call fills in the coordinates as well; only the label matters here.
        float x = 0, y = 0, z = 0;
        std::string label;
        GetGame().GetCurrentPoint(x, y, z, label);
        return label;
    }

    // Opens "坐标点...", keeps the name it offers, types `name` over it
    // unless it is empty, and accepts.
    void TypeNextPoint(const QString& name, QString* offered) {
        // Queued before the trigger, because the dialog holds up the trigger until it closes; the
        // timer fires inside the dialog's own event loop. That also keeps the offered pointer
        // valid, as the caller is still waiting.
        QTimer::singleShot(0, [name, offered] {
            auto* dialog = qobject_cast<CPointDialog*>(QApplication::activeModalWidget());
            // With no such dialog the offered name stays empty, and the caller's comparison fails.
            if (!dialog) return;
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("pointName"));
            *offered = edit->text();
            // An empty name accepts the dialog with the offered letter in place.
            if (!name.isEmpty()) edit->setText(name);
            dialog->accept();
        });
        // Runs before the queued handler, which has to wait for an event loop, so it cannot erase
        // the name read there.
        offered->clear();
        frame->Action(CommandId::ConstructTypedPoint)->trigger();
    }

    std::unique_ptr<CMainFrame> frame;
};

QTEST_MAIN(ConstructionPromptsTest)
#include "tst_constructionprompts.moc"
