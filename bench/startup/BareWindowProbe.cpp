// Start-up probe for comparison: a bare QMainWindow with the same menus,
// ending when its central widget begins its first paint.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include "window/MenuTable.h"
#include "ProbeClock.h"

namespace {

class FirstPaintReporter : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { ReportFirstPictureAndExit(); }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    for (const MenuPopup& popup : MainMenuTable()) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromUtf8(popup.title));
        for (const MenuEntry& entry : popup.entries) {
            if (entry.id == 0)
                menu->addSeparator();
            else
                menu->addAction(QString::fromUtf8(entry.text));
        }
    }
    window.setCentralWidget(new FirstPaintReporter);
    window.showMaximized();
    return app.exec();
}
