// The main window's document commands: new, open, save, save as, the
// question before a modified document is dropped, dropped files and printing.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>

#include "FigureStyle.h"
#include "GameApi.h"
#include "dialogs/FileDialogs.h"
#include "document/QuorixDoc.h"
#include "document/RecentFiles.h"
#include "export/PicturePrinter.h"
#include "export/ThreeViewFigure.h"
#include "view/QuorixView.h"
#include "window/MainFrame.h"
#include "window/StringTable.h"

namespace {

// The first local file among dropped data, or an empty string.
QString DroppedFile(const QMimeData* data) {
    // An empty result means there is nothing to open; the drag and drop handlers both test for it.
    if (!data || !data->hasUrls()) return QString();
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) return url.toLocalFile();
    return QString();
}

// `message` must contain %1, which takes the path written with the platform's own separators.
void WarnAboutFile(QWidget* parent, const QString& message, const QString& path) {
    QMessageBox::warning(parent, StringTable::ApplicationTitle,
                         message.arg(QDir::toNativeSeparators(path)));
}

// What the user is told when a save failed, by what the engine met (a
// SaveProblem): whether the file on disk is as it was.
QString SaveFailureMessage(int problem) {
    switch (problem) {
    case SaveProblemNotWritable:
        return QCoreApplication::translate(
            "MainFrame",
            "无法保存文件“%1”。\n该文件是只读的，不能写入；它保持不变。"
            "文档尚未保存，请另存为其他文件。");
    case SaveProblemDamaged:
        return QCoreApplication::translate(
            "MainFrame",
            "保存文件“%1”时发生写入错误。\n该文件是直接改写的"
            "（它还有其他链接，或者所在文件夹不能新建文件），可能已损坏。"
            "文档尚未保存，请另存为其他文件。");
    // Every other problem value lands here, and this text promises that the old file is unchanged.
    // A problem that can damage the file needs its own case above.
    default:
        return QCoreApplication::translate("MainFrame",
                                           "无法保存文件“%1”。\n请检查该位置是否可以写入。"
                                           "原有文件保持不变，文档尚未保存。");
    }
}

}  // namespace

// False means the user kept the current document: nothing has been replaced, and the view and tree
// are untouched.
bool CMainFrame::NewDocument() {
    if (!SaveModified()) return false;
    document->OnNewDocument();
    // The toggles and the tree follow the scene, so both are refreshed only after the document has
    // replaced it.
    view->SyncTogglesWithNewScene();
    FillTree();
    return true;
}

// The question about unsaved work comes before the path is tried, so even a missing file asks
// first. False covers both a cancelled question and a failed read; the recent-file handler
// therefore also checks that the file is gone before it drops the entry.
bool CMainFrame::OpenDocumentFile(const QString& path) {
    if (!SaveModified()) return false;
    if (!document->OnOpenDocument(path)) {
        WarnAboutFile(this,
                      QCoreApplication::translate("MainFrame",
                                                  "无法打开文件“%1”。\n该文件不存在、无法读取，"
                                                  "或者不是 Quorix 文档。当前文档保持不变。"),
                      path);
        return false;
    }
    view->SyncTogglesWithOpenedScene();
    FillTree();
    recentFiles->Add(document->PathName());
    return true;
}

bool CMainFrame::SaveDocument() {
    if (document->PathName().isEmpty()) {
        OnFileSaveAs();
        // OnFileSaveAs returns nothing, so the outcome is read from the document. A cancelled
        // dialog leaves the path empty and gives false, even when the untitled document had no
        // changes.
        return !document->IsModified() && !document->PathName().isEmpty();
    }
    return SaveDocumentAs(document->PathName());
}

bool CMainFrame::SaveDocumentAs(const QString& path) {
    if (!document->OnSaveDocument(path)) {
        WarnAboutFile(this, SaveFailureMessage(document->LastSaveProblem()), path);
        return false;
    }
    recentFiles->Add(document->PathName());
    return true;
}

// True means the caller may drop the document: it was unmodified, was saved, or the user chose to
// lose the changes.
bool CMainFrame::SaveModified() {
    if (!document->IsModified()) return true;
    QMessageBox question(
        QMessageBox::Warning, StringTable::ApplicationTitle,
        QCoreApplication::translate("MainFrame", "是否保存对 %1 的更改?").arg(document->Title()),
        QMessageBox::NoButton, this);
    QPushButton* yes = question.addButton(QCoreApplication::translate("MainFrame", "是(&Y)"),
                                          QMessageBox::YesRole);
    QPushButton* no =
        question.addButton(QCoreApplication::translate("MainFrame", "否(&N)"), QMessageBox::NoRole);
    QPushButton* cancel = question.addButton(QCoreApplication::translate("MainFrame", "取消"),
                                             QMessageBox::RejectRole);
    question.setDefaultButton(yes);
    // Escape or closing the box then counts as the cancel button, so neither can discard work.
    question.setEscapeButton(cancel);
    question.exec();
    // A save that fails, or a Save As dialog that is cancelled, returns false here and stops the
    // caller just as cancel does.
    if (question.clickedButton() == yes) return SaveDocument();
    return question.clickedButton() == no;
}

void CMainFrame::OnFileOpen() {
    const QStringList recent = recentFiles->Files();
    // The dialog starts in the folder of the first recent file; with an empty list no folder is
    // set here.
    const QString start = recent.isEmpty() ? QString() : QFileInfo(recent.first()).absolutePath();
    QFileDialog dialog(this, QCoreApplication::translate("MainFrame", "打开"), QString(),
                       StringTable::FileFilter);
    PrepareFileDialog(dialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!start.isEmpty()) dialog.setDirectory(start);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    OpenDocumentFile(dialog.selectedFiles().first());
}

void CMainFrame::OnFileSaveAs() {
    QFileDialog dialog(this, QCoreApplication::translate("MainFrame", "另存为"), QString(),
                       StringTable::FileFilter);
    PrepareFileDialog(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets this one: "cube" is saved as "cube.qrx".
    dialog.setDefaultSuffix(QStringLiteral("qrx"));
    if (document->PathName().isEmpty())
        dialog.selectFile(document->Title() + QStringLiteral(".qrx"));
    else
        dialog.selectFile(document->PathName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    // The result is dropped because SaveDocumentAs has already warned about a failure;
    // SaveDocument checks the document instead.
    SaveDocumentAs(dialog.selectedFiles().first());
}

void CMainFrame::OnFilePrint() {
    // The printer gets a function that makes the picture, not a finished one. ViewFigure's default
    // argument asks for the whole scene, not just what the window shows.
    printer->PrintWithDialog(this, [this] { return ViewFigure(); }, document->Title());
}

void CMainFrame::OnFilePrintThreeViews() {
    const QString title =
        QCoreApplication::translate("MainFrame", "%1 三视图").arg(document->Title());
    // This function captures nothing from the window, so the page does not depend on how the view
    // is turned.
    printer->PrintWithDialog(this, [] { return ThreeViewFigure(FigureStyle::LabelFont()); }, title);
}

void CMainFrame::OnFilePrintPreview() {
    printer->Preview(this, [this] { return ViewFigure(); }, document->Title());
}

bool CMainFrame::PrintDirect() {
    return printer->PrintDirect([this] { return ViewFigure(); }, document->Title());
}

// The exit command calls close() and so passes through this question too. An ignored event keeps
// the window open.
void CMainFrame::closeEvent(QCloseEvent* event) {
    if (SaveModified())
        event->accept();
    else
        event->ignore();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    // Qt delivers a drop only after the drag was accepted here, so data without a local file never
    // reaches dropEvent.
    if (!DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty()) return;
    // The drop is accepted before opening, since OpenDocumentFile may wait on a question or a
    // warning. Cancelling there does not undo the acceptance.
    event->acceptProposedAction();
    activateWindow();
    OpenDocumentFile(path);
}
