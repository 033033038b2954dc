// Printing: the scene's still picture as vector strokes, as large as fits on
// the page with its proportions kept, through the print dialog, the preview
// or straight to the default printer. One printer object keeps the page
// setup between uses.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "Figure.h"

class QPrinter;
class QWidget;

class PicturePrinter : public QObject {
    Q_OBJECT

public:
    // The picture to print, asked for when a page is drawn (the preview
    // draws its pages again whenever its settings change).
    using FigureSource = std::function<Figure()>;

    explicit PicturePrinter(QObject* parent = nullptr);
    ~PicturePrinter() override;

    // Asks for the printer, then prints. Returns whether a page was printed.
    bool PrintWithDialog(QWidget* parent, const FigureSource& figure, const QString& title);
    void Preview(QWidget* parent, const FigureSource& figure, const QString& title);
    void PageSetup(QWidget* parent);
    // Prints on the default printer without asking; false when there is none.
    bool PrintDirect(const FigureSource& figure, const QString& title);

private:
    // Made on first use: setting up a printer asks the print system, which
    // would slow down every start of the program.
    QPrinter& Printer();

    std::unique_ptr<QPrinter> printer;
};
