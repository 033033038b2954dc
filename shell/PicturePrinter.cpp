// Print dialog, preview and page setup around one page with the picture.
#include "PicturePrinter.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

// Puts one picture on one page, whichever way printing was started. The dialog, the direct print
// and the preview all end in PrintPage, which opens a painter on the printer and has the picture
// fitted to its viewport. They share the one lazily made printer, so what page setup or a dialog
// changes there holds for the next print. A null picture or an empty page draws nothing.
void PaintPictureOnPage(QPainter& painter, const QRect& page, const QImage& picture) {
    if (picture.isNull() || page.isEmpty()) return;
    // Scales up as well as down: 800 x 600 on a page of 1000 x 2000 becomes 1000 x 750.
    const QSize fitted = picture.size().scaled(page.size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), fitted);
    target.moveCenter(page.center());
    // The smoothing hint is part of the saved state, so the caller's painter gets its own hints
    // back.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
    painter.restore();
}

PicturePrinter::PicturePrinter(QObject* parent) : QObject(parent) {}

// Defined here, where QPrinter is complete: the header only declares it, and unique_ptr needs the
// full type to delete it.
PicturePrinter::~PicturePrinter() = default;

QPrinter& PicturePrinter::Printer() {
    if (!printer) printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer;
}

namespace {

void PrintPage(QPrinter* target, const QImage& picture, const QString& title) {
    // The name must be set before the painter starts the print job; the painter's destructor ends
    // the job on return.
    target->setDocName(title);
    QPainter painter(target);
    PaintPictureOnPage(painter, painter.viewport(), picture);
}

}  // namespace

bool PicturePrinter::PrintWithDialog(QWidget* parent, const QImage& picture,
                                     const QString& title) {
    QPrintDialog dialog(&Printer(), parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    PrintPage(&Printer(), picture, title);
    return true;
}

void PicturePrinter::Preview(QWidget* parent, const QImage& picture, const QString& title) {
    QPrintPreviewDialog dialog(&Printer(), parent);
    dialog.setWindowTitle(QStringLiteral("打印预览"));
    // May be called repeatedly, as when the page settings change in the preview. Capturing by
    // reference holds because exec() blocks until the dialog closes, and the connection ends with
    // the dialog.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [&](QPrinter* target) { PrintPage(target, picture, title); });
    dialog.exec();
}

void PicturePrinter::PageSetup(QWidget* parent) {
    QPageSetupDialog dialog(&Printer(), parent);
    dialog.exec();
}

bool PicturePrinter::PrintDirect(const QImage& picture, const QString& title) {
    // A printer set to write to a file needs no default printer, so only the lack of both stops
    // the print.
    if (QPrinterInfo::defaultPrinter().isNull() && Printer().outputFileName().isEmpty())
        return false;
    PrintPage(&Printer(), picture, title);
    return true;
}
