// Printing: the view's current picture, scaled to the page with its
// proportions kept, through the print dialog, the preview or straight to the
// default printer. One printer object keeps the page setup between uses.
#pragma once

#include <QImage>
#include <QObject>
#include <memory>

class QPainter;
class QPrinter;
class QRect;
class QWidget;

// Draws `picture` as large as fits in `page`, centred, proportions kept.
void PaintPictureOnPage(QPainter& painter, const QRect& page, const QImage& picture);

class PicturePrinter : public QObject {
    Q_OBJECT

public:
    explicit PicturePrinter(QObject* parent = nullptr);
    ~PicturePrinter() override;

    // Asks for the printer, then prints. Returns whether a page was printed.
    bool PrintWithDialog(QWidget* parent, const QImage& picture, const QString& title);
    void Preview(QWidget* parent, const QImage& picture, const QString& title);
    void PageSetup(QWidget* parent);
    // Prints on the default printer without asking; false when there is none.
    bool PrintDirect(const QImage& picture, const QString& title);

private:
    // Made on first use: setting up a printer asks the print system, which
    // would slow down every start of the program.
    QPrinter& Printer();

    std::unique_ptr<QPrinter> printer;
};
