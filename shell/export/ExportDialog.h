// The options of "导出图形...": line width, size (fit to the content with a
// margin, or the view's size), and for PNG the scale and the background.
#pragma once

#include <QDialog>

#include "FigureExport.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

class ExportDialog : public QDialog {
    Q_OBJECT

public:
    // Starts from `options`; the PNG-only choices are offered only for PNG.
    ExportDialog(const FigureOptions& options, FigureFormat format, QWidget* parent = nullptr);

    // The options as the user left them.
    FigureOptions Options() const;

private:
    FigureOptions initial;
    QDoubleSpinBox* lineWidth;
    QCheckBox* fitToContent;
    QSpinBox* margin;
    QComboBox* scale;
    QCheckBox* transparent;
};
