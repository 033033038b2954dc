// Start-up of the program: application settings, the command line and the
// main window, and the print-only run of `quorix --print FILE`.
#pragma once

#include <QString>
#include <memory>
#include <optional>

class CMainFrame;
class QApplication;
class QCoreApplication;

struct StartupOptions {
    QString file;  // the document to open, or empty for a new one
    bool printOnly = false;
};

// Names the application for its settings and installs the translations of
// the chosen language: the first thing every run does, so that even the
// command line's messages speak that language.
void PrepareApplication(QCoreApplication& app);
// PrepareApplication, and the window's application's desktop name and icon.
void ConfigureApplication(QApplication& app);
// Lets a run that shows no window go without a display: Qt's display-free
// platform, unless the user chose one.
void ChooseDisplayFreePlatform();
// Whether `quorix ARGS` only prints text: help, the version, or a mistake in
// the program's own arguments. Such a run needs no display.
bool AnswersWithTextOnly(int argc, char* argv[]);
// The options of `quorix [--print] [FILE]` from the program's arguments (the
// program's name first); none (after a message) when they make no sense.
std::optional<StartupOptions> ParseCommandLine(const QStringList& arguments);
// The main window, shown maximised over a normal size of most of the screen,
// with crash recovery started (work left by a run that did not end normally
// is offered back) and the file of the command line opened unless such work
// was restored.
std::unique_ptr<CMainFrame> CreateMainWindow(const StartupOptions& options);
// Opens the file, draws its picture and prints it on the default printer
// without showing a window. Returns the process's exit status.
int PrintDocumentAndQuit(const QString& file);
