// Quorix: `quorix [FILE]` opens the program, `quorix --print FILE` prints FILE.
#include <QApplication>

#include "MainFrame.h"
#include "QuorixApp.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ConfigureApplication(app);
    const std::optional<StartupOptions> options = ParseCommandLine(app.arguments());
    if (!options) return 2;
    if (options->printOnly) return PrintDocumentAndQuit(options->file);
    const std::unique_ptr<CMainFrame> frame = CreateMainWindow(*options);
    return app.exec();
}
