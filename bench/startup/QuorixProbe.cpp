// Start-up probe: the Quorix program as it starts, ending when its first
// engine frame is presented (the view draws it within its first paint).
#include <QApplication>

#include "window/MainFrame.h"
#include "ProbeClock.h"
#include "app/QuorixApp.h"
#include "view/QuorixView.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ConfigureApplication(app);
    // As CreateMainWindow does, with the probe watching the view before it is shown.
    CMainFrame frame;
    QObject::connect(frame.View(), &CQuorixView::framePresented,
                     [] { ReportFirstPictureAndExit(); });
    frame.showMaximized();
    return app.exec();
}
