// Quorix: starts the application and shows the main window with the view.
#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>

#include "QuorixView.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Quorix");
    window.setCentralWidget(new CQuorixView(&window));
    window.statusBar()->showMessage("就绪");
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
