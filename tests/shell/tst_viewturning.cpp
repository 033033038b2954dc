// Turning the view from the main window: the presets of the "视图" popup, a
// drag with the middle button or with Shift and the left button, and the
// wheel that zooms.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "window/CommandIds.h"
#include "GameApi.h"
#include "window/MainFrame.h"
#include "document/QuorixDoc.h"
#include "view/QuorixView.h"
#include "ShellTestSupport.h"

// Drives one main window with simulated mouse, wheel and menu input, then reads the view back from
// the engine through ViewState(). Angles are in tenths of a degree and zoom is a pair of units.
// The window and the engine behind GetGame() are shared by all the tests, so init() starts a new
// document at a fixed zoom before each test and each data row. Presets count as changes to the
// document and can be undone, while drags and the wheel must leave it unmodified.
class ViewTurningTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        IsolateSettings();
        frame = OpenMaximisedMainWindow();
        QVERIFY(frame);
    }
    void init() {
        // Cleared first so that NewDocument() has no unsaved changes from the previous test to
        // deal with.
        frame->Document()->SetModifiedFlag(false);
        QVERIFY(frame->NewDocument());
        // Set after the new document is made, so the wheel test starts from exactly 100 whatever
        // zoom that leaves.
        GetGame().SetUnit(100, 100);
    }
    void cleanupTestCase() { CloseWithoutSaving(frame); }

    void presetsSetTheViewAsStepsOfTheirOwn_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("azimuth");
        QTest::addColumn<int>("elevation");
        // The casts matter: a value streamed into a row must have exactly the column's type, here
        // int.
        QTest::newRow("front") << int(CommandId::ViewFront) << 0 << 0;
        QTest::newRow("side") << int(CommandId::ViewSide) << 2700 << 0;
        QTest::newRow("top") << int(CommandId::ViewTop) << 0 << 900;
        // The oblique view keeps the first view's angles for turning on from.
        QTest::newRow("oblique") << int(CommandId::ViewOblique) << 195 << 183;
    }
    void presetsSetTheViewAsStepsOfTheirOwn() {
        QFETCH(int, command);
        QFETCH(int, azimuth);
        QFETCH(int, elevation);
        BuildPoint();
        frame->View()->RunFrame();
        // Kept to prove that the picture itself changes; for the oblique row the angles equal the
        // first view's, so only the picture can tell the two apart.
        const QImage firstView = frame->View()->CurrentPicture();
        // Building the point modified the document; cleared here so that the check after the
        // command sees the preset's own effect.
        frame->Document()->SetModifiedFlag(false);

        Run(command);
        QCOMPARE(ViewState().azimuth, azimuth);
        QCOMPARE(ViewState().elevation, elevation);
        QVERIFY(frame->Document()->IsModified());
        frame->View()->RunFrame();
        QVERIFY(frame->View()->CurrentPicture() != firstView);
        // Each preset is a step of the undo history.
        Run(CommandId::EditUndo);
        QCOMPARE(ViewState().azimuth, 195);
        QCOMPARE(ViewState().elevation, 183);
        Run(CommandId::EditRedo);
        QCOMPARE(ViewState().azimuth, azimuth);
        QCOMPARE(ViewState().elevation, elevation);

        // Back at the first view the picture is the very same.
        Run(CommandId::ViewFirst);
        QCOMPARE(ViewState().azimuth, 195);
        QCOMPARE(ViewState().elevation, 183);
        frame->View()->RunFrame();
        QCOMPARE(frame->View()->CurrentPicture(), firstView);
    }

    void dragsTurnTheViewWithoutTouchingTheFigure_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("middle") << int(Qt::MiddleButton) << int(Qt::NoModifier);
        QTest::newRow("shift left") << int(Qt::LeftButton) << int(Qt::ShiftModifier);
    }
    void dragsTurnTheViewWithoutTouchingTheFigure() {
        QFETCH(int, button);
        QFETCH(int, modifiers);
        const auto mouseButton = Qt::MouseButton(button);
        const auto keys = Qt::KeyboardModifiers(modifiers);
        BuildPoint();
        // Emptied before the drag, so anything selected afterwards would come from the press on
        // the point.
        GetGame().ClearSelected();
        frame->Document()->SetModifiedFlag(false);

        // Pressed on the point: a drag that turns selects nothing.
        QTest::mousePress(frame->View(), mouseButton, keys, pointPixel);
        QTest::mouseMove(frame->View(), pointPixel + QPoint(40, -20));
        // Dragging right lowers the azimuth, which wraps below zero: at 5 tenths a pixel, 195 -
        // 200 = -5 becomes 3595. The expected value holds only while 40 pixels turn further than
        // 195 tenths.
        QCOMPARE(ViewState().azimuth, 195 - 40 * CQuorixView::TurnTenthsPerPixel + 3600);
        QTest::mouseMove(frame->View(), pointPixel + QPoint(-10, 30));
        QTest::mouseRelease(frame->View(), mouseButton, keys, pointPixel + QPoint(-10, 30));
        // Only the net travel since the press counts, 10 pixels left and 30 down, and the azimuth
        // has wrapped back below 3600.
        QCOMPARE(ViewState().azimuth, 195 + 10 * CQuorixView::TurnTenthsPerPixel);
        QCOMPARE(ViewState().elevation, 183 + 30 * CQuorixView::TurnTenthsPerPixel);
        QCOMPARE(EngineSelection(), (QList<bool>{false, false}));
        QVERIFY(!frame->Document()->IsModified());

        // The view never turns over the top.
        QTest::mousePress(frame->View(), mouseButton, keys, QPoint(300, 100));
        // No move event comes between, so the release alone must apply the 500 pixels of travel,
        // and the elevation stops at 90°.
        QTest::mouseRelease(frame->View(), mouseButton, keys, QPoint(300, 600));
        QCOMPARE(ViewState().elevation, 900);
    }

    void theWheelZoomsWithinBounds() {
        // One wheel notch is 120 eighths of a degree: it takes the unit from 100 to 120, and a
        // notch back returns it to exactly 100.
        Wheel(120);
        QCOMPARE(ViewState().unitX, 120);
        QCOMPARE(ViewState().unitY, 120);
        Wheel(-120);
        QCOMPARE(ViewState().unitX, 100);
        for (int i = 0; i < 100; ++i) Wheel(120);
        QCOMPARE(ViewState().unitX, CQuorixView::LargestUnit);
        for (int i = 0; i < 100; ++i) Wheel(-120);
        QCOMPARE(ViewState().unitY, CQuorixView::SmallestUnit);
        // A fine wheel's small steps still zoom.
        Wheel(15);
        // An eighth of a notch at the smallest unit must still raise it by one whole unit rather
        // than round away to nothing.
        QCOMPARE(ViewState().unitX, CQuorixView::SmallestUnit + 1);
        QVERIFY(!frame->Document()->IsModified());
    }

    void theViewPopupListsThePresets() {
        QAction* popup = nullptr;
        for (QAction* action : frame->menuBar()->actions())
            if (action->text() == "视图") popup = action;
        // A failed check returns from the test here, before the null popup would be used.
        QVERIFY(popup);
        QStringList texts;
        for (QAction* item : popup->menu()->actions())
            if (!item->isSeparator()) texts << item->text();
        QCOMPARE(texts, (QStringList{"初始视图", "正视图", "侧视图", "俯视图", "斜二测"}));
    }

private:
    static State ViewState() {
        State state{};
        GetGame().GetView(state);
        return state;
    }
    void Run(int commandId) { frame->Action(commandId)->trigger(); }
    // One point at the 3-D cursor placed by a click at pointPixel.
    void BuildPoint() {
        QTest::mouseClick(frame->View(), Qt::LeftButton, {}, pointPixel);
        Run(CommandId::ConstructPoint);
    }
    void Wheel(int eighthsOfDegree) {
        const QPointF at(300, 300);
        QWheelEvent event(at, frame->View()->mapToGlobal(at), QPoint(), QPoint(0, eighthsOfDegree),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent() delivers before it returns, so the new zoom can be read at once, and the
        // event may live on the stack.
        QApplication::sendEvent(frame->View(), &event);
    }

    std::unique_ptr<CMainFrame> frame;
    const QPoint pointPixel{250, 260};
};

QTEST_MAIN(ViewTurningTest)
#include "tst_viewturning.moc"
