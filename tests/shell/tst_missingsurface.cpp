// Without its drawing-surface library the program says so once and keeps
// working without pictures; it does not crash.
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

#include "window/CommandIds.h"
#include "window/MainFrame.h"
#include "panel/MyTree.h"
#include "document/QuorixDoc.h"
#include "view/QuorixView.h"
#include "ShellTestSupport.h"

// Gives a main window the name of a surface library that cannot be loaded, waits for the failure
// to be reported, then clicks in the view and runs a construct command to check that tree and
// document still change.
class MissingSurfaceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { IsolateSettings(); }

    void windowWithoutPicturesStillBuildsScenes() {
        CMainFrame frame(QStringLiteral("no-such-surface"));
        // Attached before the window is shown, so that a report sent during showing is counted
        // too.
        QSignalSpy told(frame.View(), &CQuorixView::surfaceUnavailable);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QVERIFY(QTest::qWaitFor([&] { return frame.View()->SurfaceMissing(); }));
        // Several frame periods pass before the count, so a report repeated with each frame would
        // make it exceed 1.
        QTest::qWait(5 * CQuorixView::FramePeriodMs);
        QCOMPARE(told.count(), 1);
        QVERIFY(told.at(0).at(0).toString().contains(QStringLiteral("libno-such-surface.so")));
        auto* box = frame.findChild<QMessageBox*>();
        QVERIFY(box && box->isVisible());
        box->close();
        QVERIFY(frame.View()->CurrentPicture().isNull());

        QTest::mouseClick(frame.View(), Qt::LeftButton, {}, QPoint(50, 50));
        frame.Action(CommandId::ConstructPoint)->trigger();
        QCOMPARE(TreeTexts(*frame.Tree(), 1), (QStringList{"Point:A", "Other:A"}));
        QVERIFY(frame.Document()->IsModified());
        // The new point marked the document modified; the flag is cleared before the frame is
        // destroyed at the end of this scope.
        frame.Document()->SetModifiedFlag(false);
    }
};

QTEST_MAIN(MissingSurfaceTest)
#include "tst_missingsurface.moc"
