// The main window's picture commands: "导出图形..." and "复制".
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>

#include "export/CurrentFigure.h"
#include "export/ExportDialog.h"
#include "export/ExportSettings.h"
#include "window/MainFrame.h"
#include "document/QuorixDoc.h"
#include "view/QuorixView.h"
#include "window/StringTable.h"

namespace {

const QString PngFilter = QStringLiteral("PNG 图像 (*.png)");
const QString SvgFilter = QStringLiteral("SVG 矢量图 (*.svg)");
const QString PdfFilter = QStringLiteral("PDF 文档 (*.pdf)");
const QString TikzFilter = QStringLiteral("TikZ 图形 (*.tex)");

// The suffix of a filter's one pattern: "SVG 矢量图 (*.svg)" gives "svg".
QString SuffixOf(const QString& filter) {
    return filter.section(QStringLiteral("*."), 1).chopped(1);
}

}  // namespace

Figure CMainFrame::ViewFigure() const { return CurrentFigure(view->size()); }

void CMainFrame::OnFileExportFigure() {
    QFileDialog dialog(this, QStringLiteral("导出图形"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({PngFilter, SvgFilter, PdfFilter, TikzFilter});
    dialog.selectNameFilter(SvgFilter);
    dialog.setDefaultSuffix(SuffixOf(SvgFilter));
    // The suffix follows the chosen type, so the type decides the format.
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog](const QString& filter) { dialog.setDefaultSuffix(SuffixOf(filter)); });
    const QFileInfo documentFile(document->PathName());
    if (!document->PathName().isEmpty()) dialog.setDirectory(documentFile.absolutePath());
    dialog.selectFile(document->Title());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    QString path = dialog.selectedFiles().first();
    std::optional<FigureFormat> format = FigureFormatOf(path);
    if (!format) {
        path += QLatin1Char('.') + SuffixOf(dialog.selectedNameFilter());
        format = FigureFormatOf(path);
    }
    // The options chosen last are offered again, also in the next run.
    FigureOptions options = ReadExportOptions();
    options.title = document->Title();
    ExportDialog optionsDialog(options, format.value_or(FigureFormat::Svg), this);
    if (optionsDialog.exec() != QDialog::Accepted) return;
    options = optionsDialog.Options();
    WriteExportOptions(options);
    ExportFigure(path, options);
}

bool CMainFrame::ExportFigure(const QString& path, const FigureOptions& options) {
    QString error;
    if (WriteFigure(ViewFigure(), path, options, error)) return true;
    QMessageBox::warning(this, StringTable::ApplicationTitle, error);
    return false;
}

void CMainFrame::CopyFigure() {
    const Figure figure = ViewFigure();
    FigureOptions options;
    options.title = document->Title();
    auto* data = new QMimeData;
    // Office programs take the picture; drawing programs prefer the strokes.
    data->setImageData(FigureImage(figure, options));
    data->setData(QStringLiteral("image/svg+xml"), FigureSvg(figure, options));
    QGuiApplication::clipboard()->setMimeData(data);
}
