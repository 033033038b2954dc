// Print dialog, preview and page setup around one page with the picture.
#include "export/PicturePrinter.h"

#include <QCoreApplication>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "FigureExport.h"

// Prints one page with a picture, by dialog, by preview or directly. These paths share one lazily
// made printer, so page setup carries over from one use to the next, and all draw through
// PrintPage, which asks for the figure only then.
PicturePrinter::PicturePrinter(QObject* parent) : QObject(parent) {}

// Defined here, where QPrinter is a complete type, as the unique_ptr needs to delete it.
PicturePrinter::~PicturePrinter() = default;

QPrinter& PicturePrinter::Printer() {
    if (!printer) printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer;
}

namespace {

void PrintPage(QPrinter* target, const PicturePrinter::FigureSource& figure, const QString& title) {
    // The name must be set before the painter starts the print job.
    target->setDocName(title);
    QPainter painter(target);
    FigureOptions options;
    options.title = title;
    // Uses default figure options, not the stored export ones. The painter's destructor ends the
    // job on return.
    PaintFigureOnPage(painter, figure(), options, painter.viewport());
}

}  // namespace

bool PicturePrinter::PrintWithDialog(QWidget* parent, const FigureSource& figure,
                                     const QString& title) {
    QPrintDialog dialog(&Printer(), parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    PrintPage(&Printer(), figure, title);
    return true;
}

void PicturePrinter::Preview(QWidget* parent, const FigureSource& figure, const QString& title) {
    QPrintPreviewDialog dialog(&Printer(), parent);
    dialog.setWindowTitle(QCoreApplication::translate("PicturePrinter", "打印预览"));
    // Capturing by reference works because exec() below blocks until the preview closes, so the
    // arguments outlive the connection.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [&](QPrinter* target) { PrintPage(target, figure, title); });
    dialog.exec();
}

void PicturePrinter::PageSetup(QWidget* parent) {
    QPageSetupDialog dialog(&Printer(), parent);
    dialog.exec();
}

bool PicturePrinter::PrintDirect(const FigureSource& figure, const QString& title) {
    // Without a default printer, an output file name set on the shared printer is enough to go on.
    if (QPrinterInfo::defaultPrinter().isNull() && Printer().outputFileName().isEmpty())
        return false;
    PrintPage(&Printer(), figure, title);
    return true;
}
