// The program on a real X display: mouse events go through the window
// system to the view, and what the screen shows of the view is compared with
// a reference picture. On a mismatch the screen's picture is written as
// NAME.out.png and the differing pixels as NAME.diff.png beside the reference.
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <memory>

#include "app/QuorixApp.h"
#include "window/CommandIds.h"
#include "window/MainFrame.h"
#include "document/QuorixDoc.h"
#include "view/QuorixView.h"
#include "ShellTestSupport.h"

namespace {

QString ReferencePath(const QString& name, const char* suffix) {
    return QStringLiteral(QUORIX_TEST_DATA "/shell/references/%1%2").arg(name, suffix);
}

// Exact comparison of the colours (alpha ignored); writes the pictures for a person to look at.
bool MatchesReference(const QImage& actual, const QString& name, QString& why) {
    const QImage reference = QImage(ReferencePath(name, ".png")).convertToFormat(QImage::Format_RGB32);
    if (reference.size() != actual.size()) {
        actual.save(ReferencePath(name, ".out.png"));
        why = QStringLiteral("no reference of the view's size; wrote %1").arg(ReferencePath(name, ".out.png"));
        return false;
    }
    QImage diff(actual.size(), QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb want = reference.pixel(x, y) & 0xFFFFFFu;
            const QRgb got = actual.pixel(x, y) & 0xFFFFFFu;
            const int grey = 192 + qGray(want) / 4;
            diff.setPixel(x, y, want == got ? qRgb(grey, grey, grey) : qRgb(255, 0, 0));
            differing += want != got;
        }
    }
    if (differing == 0) return true;
    actual.save(ReferencePath(name, ".out.png"));
    diff.save(ReferencePath(name, ".diff.png"));
    why = QStringLiteral("%1 pixels differ; wrote %2").arg(differing).arg(ReferencePath(name, ".diff.png"));
    return false;
}

}  // namespace

class RealWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            QSKIP("needs an X display (run under xvfb-run)");
        IsolateSettings();
    }

    void segmentBuiltWithTheMouseLooksLikeItsReference() {
        CMainFrame frame;
        frame.View()->setFixedSize(480, 360);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QVERIFY(WaitForFirstFrame(frame));

        CQuorixView* view = frame.View();
        const QPoint first(160, 220), second(330, 140);
        QTest::mouseClick(view, Qt::LeftButton, {}, first);
        frame.Action(CommandId::ConstructPoint)->trigger();
        QTest::mouseClick(view, Qt::LeftButton, {}, second);
        frame.Action(CommandId::ConstructPoint)->trigger();
        frame.Action(CommandId::EditClearSelection)->trigger();
        QTest::mouseClick(view, Qt::LeftButton, {}, first);
        QTest::mouseClick(view, Qt::LeftButton, {}, second);
        frame.Action(CommandId::ConstructSegment)->trigger();

        // Frames until the picture holds still, so that the screen shows the
        // finished scene.
        QVERIFY(QTest::qWaitFor([&] { return !view->FramesRunning(); }, 5000));
        QTest::qWait(50);
        const QPoint topLeft = view->mapTo(&frame, QPoint(0, 0));
        const QImage onScreen = frame.screen()
                                    ->grabWindow(frame.winId(), topLeft.x(), topLeft.y(),
                                                 view->width(), view->height())
                                    .toImage()
                                    .convertToFormat(QImage::Format_RGB32);
        QString why;
        QVERIFY2(MatchesReference(onScreen, QStringLiteral("segment_by_mouse"), why), qPrintable(why));
        frame.Document()->SetModifiedFlag(false);
    }

    // No window manager runs here, so nothing maximises the window: it keeps
    // the normal size the program gave it, which must still be most of the screen.
    void mainWindowCoversMostOfTheScreenWithoutAWindowManager() {
        const std::unique_ptr<CMainFrame> frame = CreateMainWindow(StartupOptions());
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        const QSize screen = frame->screen()->availableGeometry().size();
        const QSize window = frame->frameGeometry().size();
        QVERIFY2(window.width() >= screen.width() * 0.85 && window.height() >= screen.height() * 0.85,
                 qPrintable(QStringLiteral("%1x%2").arg(window.width()).arg(window.height())));
        QVERIFY(frame->View()->width() >= screen.width() / 2);
        frame->Document()->SetModifiedFlag(false);
    }
};

QTEST_MAIN(RealWindowTest)
#include "tst_realwindow.moc"
