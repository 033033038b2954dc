// Quorix: `quorix [FILE]` opens the program, `quorix --print FILE` prints FILE,
// `quorix --export FILE OUT` writes FILE's picture to OUT without a window.
#include <QApplication>

#include "export/ExportCommand.h"
#include "window/MainFrame.h"
#include "app/QuorixApp.h"

int main(int argc, char* argv[]) {
    // Decided before any application object exists: an export must not need a display.
    if (IsExportCommand(argc, argv)) return ExportAndQuit(argc, argv);
    // Help, the version or a mistake is printed, so it needs no display either.
    if (AnswersWithTextOnly(argc, argv)) ChooseDisplayFreePlatform();
    QApplication app(argc, argv);
    ConfigureApplication(app);
    const std::optional<StartupOptions> options = ParseCommandLine(app.arguments());
    if (!options) return 2;
    if (options->printOnly) return PrintDocumentAndQuit(options->file);
    const std::unique_ptr<CMainFrame> frame = CreateMainWindow(*options);
    return app.exec();
}
