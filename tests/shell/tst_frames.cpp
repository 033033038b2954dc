// Frames only when something changed: an untouched window runs no frame and
// no timer, a command or a click draws until the picture holds still, a mouse
// move without a button draws nothing, and a running animation keeps drawing.
// Undo steps cost one snapshot a command and none an undo.
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "GameApi.h"
#include "ShellTestSupport.h"
#include "document/QuorixDoc.h"
#include "view/QuorixView.h"
#include "window/CommandIds.h"
#include "window/MainFrame.h"

class FramesTest : public QObject {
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
        QTRY_VERIFY(!View().FramesRunning());
    }
    void cleanupTestCase() { CloseWithoutSaving(frame); }

    void anUntouchedWindowDrawsNothing() {
        QSignalSpy frames(&View(), &CQuorixView::framePresented);
        QTest::qWait(10 * CQuorixView::FramePeriodMs);
        QCOMPARE(frames.count(), 0);
        QVERIFY(!View().FramesRunning());
        // A repaint shows the kept picture and runs no frame.
        View().repaint();
        QCOMPARE(frames.count(), 0);
    }

    void aCommandDrawsUntilThePictureHoldsStill() {
        QSignalSpy frames(&View(), &CQuorixView::framePresented);
        GetGame().CreatePN(1.0f, 1.0f, 1.0f, "A");
        Run(CommandId::EditSelectAll);
        QVERIFY(View().FramesRunning());
        QTRY_VERIFY(!View().FramesRunning());
        QVERIFY(frames.count() >= 1);
        QVERIFY(frames.count() <= 3);
    }

    void aMouseMoveWithoutAButtonDrawsNothing() {
        QSignalSpy frames(&View(), &CQuorixView::framePresented);
        for (int x = 10; x < 200; x += 10) QTest::mouseMove(&View(), QPoint(x, x));
        QTest::qWait(5 * CQuorixView::FramePeriodMs);
        QCOMPARE(frames.count(), 0);
        QTRY_VERIFY(!View().FramesRunning());
    }

    void aRunningAnimationKeepsDrawing() {
        GameApi& game = GetGame();
        game.CreatePN(0.0f, 0.0f, 0.0f, "");
        game.CreatePN(3.0f, 0.0f, 0.0f, "");
        game.ConstructLine();
        game.ConstructPoint(2);
        game.Move(1);
        QVERIFY(game.AnimationRunning());
        View().WakeFrames();
        QSignalSpy frames(&View(), &CQuorixView::framePresented);
        QTRY_VERIFY(frames.count() >= 5);
        QVERIFY(View().FramesRunning());
        game.Move(3);
        QTRY_VERIFY(!View().FramesRunning());
    }

    void aCommandTakesOneSnapshotAndAnUndoNone() {
        const UndoHistory& history = frame->Document()->History();
        GetGame().CreatePN(1.0f, 0.0f, 0.0f, "A");
        const std::size_t start = history.SnapshotsTaken();
        Run(CommandId::ViewFront);  // the scene before and after
        QCOMPARE(history.SnapshotsTaken() - start, std::size_t(2));
        Run(CommandId::ViewSide);  // nothing changed since: after only
        QCOMPARE(history.SnapshotsTaken() - start, std::size_t(3));
        Run(CommandId::EditUndo);  // a restore, no snapshot
        Run(CommandId::EditRedo);
        QCOMPARE(history.SnapshotsTaken() - start, std::size_t(3));
        QCOMPARE(history.UndoSteps(), std::size_t(2));
        // A selection moves the document's count: the next step takes its
        // scene before anew, so undo returns to it.
        Run(CommandId::EditSelectAll);
        Run(CommandId::ViewTop);
        QCOMPARE(history.SnapshotsTaken() - start, std::size_t(5));
    }

private:
    CQuorixView& View() { return *frame->View(); }
    void Run(int commandId) { frame->Action(commandId)->trigger(); }

    std::unique_ptr<CMainFrame> frame;
};

QTEST_MAIN(FramesTest)
#include "tst_frames.moc"
