// The headless picture maker:
//   quorix --export FIGURE.qrx OUT.{png,svg,pdf,tex} [--size WxH] [--view AZ,EL] [--scale N]
//   quorix --export FIGURE.qrx OUT.{png,svg,pdf,tex} --three-views [--scale N]
// It needs no display and no drawing-surface library.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

struct ExportRequest {
    QString figure;  // the document to read
    QString output;  // the picture to write; its suffix names the format
    // The window the picture is drawn for, origin at its centre. With an
    // explicit size the picture is exactly that size; otherwise it is fitted
    // to its content within the default window.
    QSize canvas{1200, 900};
    bool fitToContent = true;
    std::optional<int> azimuth;  // tenths of a degree, as the engine takes them
    std::optional<int> elevation;
    int scale = 1;
    // The 三视图 page instead of the view: drawn along the world axes and
    // fitted to its content, so it takes neither a size nor a view.
    bool threeViews = false;
};

// Whether the arguments ask for an export rather than the window.
bool IsExportCommand(int argc, char* argv[]);
// The request from the program's arguments (its name first), or the reason
// why they make none.
std::optional<ExportRequest> ParseExportCommand(const QStringList& arguments, QString& error);
// Reads the figure, draws it and writes the picture. Returns the process's
// exit status: 0 when written, 1 (after a message on stderr) when the figure
// cannot be read or the picture cannot be written.
int RunExport(const ExportRequest& request);
// All of it for main(): sets up a display-free application, parses, runs.
// A wrong command line ends with status 2.
int ExportAndQuit(int argc, char* argv[]);
