// The main window's picture commands: "导出图形...", "导出三视图..." and "复制".
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>

#include "dialogs/FileDialogs.h"
#include "document/QuorixDoc.h"
#include "export/CurrentFigure.h"
#include "export/ExportDialog.h"
#include "export/ExportSettings.h"
#include "export/ThreeViewFigure.h"
#include "view/QuorixView.h"
#include "window/MainFrame.h"
#include "window/StringTable.h"

namespace {

// Made on each call, so the text comes from the translation installed by then. A translated filter
// must keep its one pattern in brackets at the very end, since SuffixOf cuts the suffix out of it.
QString PngFilter() { return QCoreApplication::translate("MainFrame", "PNG 图像 (*.png)"); }
QString SvgFilter() { return QCoreApplication::translate("MainFrame", "SVG 矢量图 (*.svg)"); }
QString PdfFilter() { return QCoreApplication::translate("MainFrame", "PDF 文档 (*.pdf)"); }
QString TikzFilter() { return QCoreApplication::translate("MainFrame", "TikZ 图形 (*.tex)"); }

// The suffix of a filter's one pattern: "SVG 矢量图 (*.svg)" gives "svg".
QString SuffixOf(const QString& filter) {
    // Takes what follows the first "*.", here "svg)", and drops the closing bracket. A filter with
    // two patterns would keep the second one in the result, and one without "*." would leave
    // nothing for chopped to cut.
    return filter.section(QStringLiteral("*."), 1).chopped(1);
}

}  // namespace

Figure CMainFrame::ViewFigure(bool wholeScene) const {
    return CurrentFigure(view->size(), wholeScene);
}

void CMainFrame::OnFileExportFigure() {
    QString path;
    FigureOptions options;
    if (AskExportFileAndOptions(QCoreApplication::translate("MainFrame", "导出图形"), path,
                                options))
        ExportFigure(path, options);
}

void CMainFrame::OnFileExportThreeViews() {
    QString path;
    FigureOptions options;
    if (AskExportFileAndOptions(QCoreApplication::translate("MainFrame", "导出三视图"), path,
                                options))
        ExportThreeViews(path, options);
}

// Runs two dialogs, first the file and then the options. `path` is filled before the second one
// opens, so after false the callers must use neither output.
bool CMainFrame::AskExportFileAndOptions(const QString& title, QString& path,
                                         FigureOptions& options) {
    QFileDialog dialog(this, title);
    PrepareFileDialog(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({PngFilter(), SvgFilter(), PdfFilter(), TikzFilter()});
    dialog.selectNameFilter(SvgFilter());
    // filterSelected reports only the user's own choices, so the suffix for the type preselected
    // here has to be set directly.
    dialog.setDefaultSuffix(SuffixOf(SvgFilter()));
    // The suffix follows the chosen type, so the type decides the format.
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog](const QString& filter) { dialog.setDefaultSuffix(SuffixOf(filter)); });
    const QFileInfo documentFile(document->PathName());
    // A document without a path leaves the dialog in the directory it already has.
    if (!document->PathName().isEmpty()) dialog.setDirectory(documentFile.absolutePath());
    dialog.selectFile(document->Title());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    path = dialog.selectedFiles().first();
    std::optional<FigureFormat> format = FigureFormatOf(path);
    // The dialog adds its default suffix only to a name without one. If "cube.v2" names no known
    // format, it becomes "cube.v2.svg" under the SVG type and is looked up again.
    if (!format) {
        path += QLatin1Char('.') + SuffixOf(dialog.selectedNameFilter());
        format = FigureFormatOf(path);
    }
    // The options chosen last are offered again, also in the next run.
    options = ReadExportOptions();
    // Set after the stored options are read, because that assignment replaces the whole structure,
    // title included.
    options.title = document->Title();
    ExportDialog optionsDialog(options, format.value_or(FigureFormat::Svg), this);
    if (optionsDialog.exec() != QDialog::Accepted) return false;
    options = optionsDialog.Options();
    // Reached only when both dialogs were accepted, so cancelling leaves the stored options as
    // they were.
    WriteExportOptions(options);
    return true;
}

bool CMainFrame::ExportFigure(const QString& path, const FigureOptions& options) {
    return WriteOrWarn(ViewFigure(options.fitToContent), path, options);
}

bool CMainFrame::ExportThreeViews(const QString& path, const FigureOptions& options) {
    return WriteOrWarn(ThreeViewFigure(options.style.font), path, options);
}

// Shows the failure itself, so the menu commands can ignore the result that ExportFigure and
// ExportThreeViews pass on.
bool CMainFrame::WriteOrWarn(const Figure& figure, const QString& path,
                             const FigureOptions& options) {
    QString error;
    if (WriteFigure(figure, path, options, error)) return true;
    QMessageBox::warning(this, StringTable::ApplicationTitle, error);
    return false;
}

void CMainFrame::CopyFigure() {
    const Figure figure = ViewFigure();
    // Starts from default options, not the stored export options, so choices made in the export
    // dialog do not change what is copied.
    FigureOptions options;
    options.title = document->Title();
    auto* data = new QMimeData;
    // Office programs take the picture; drawing programs prefer the strokes.
    data->setImageData(FigureImage(figure, options));
    data->setData(QStringLiteral("image/svg+xml"), FigureSvg(figure, options));
    // The clipboard takes ownership of `data`, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}
