// The main window's commands that change the figure outside the view's
// command table: undo and redo, and points by typed coordinates.
#include <QAction>
#include <QCoreApplication>
#include <QStatusBar>
#include <string>

#include "GameApi.h"
#include "app/EngineStart.h"
#include "dialogs/PointDialog.h"
#include "document/QuorixDoc.h"
#include "view/QuorixView.h"
#include "window/CommandIds.h"
#include "window/MainFrame.h"

namespace {

// How long the note that there is no current point stays in the status bar.
constexpr int NoteTimeoutMs = 5000;

}  // namespace

bool CMainFrame::UndoStep() {
    if (!document->Undo()) return false;
    view->SyncTogglesWithOpenedScene();
    FillTree();
    return true;
}

bool CMainFrame::RedoStep() {
    if (!document->Redo()) return false;
    view->SyncTogglesWithOpenedScene();
    FillTree();
    return true;
}

void CMainFrame::UpdateUndoActions() {
    const UndoHistory& history = document->History();
    commandActions.value(CommandId::EditUndo)->setEnabled(history.CanUndo());
    commandActions.value(CommandId::EditRedo)->setEnabled(history.CanRedo());
}

void CMainFrame::OnConstructTypedPoint() {
    CPointDialog dialog(QCoreApplication::translate("MainFrame", "坐标点"), this);
    StartEngineOnce();
    dialog.SetValues(0, 0, 0, QString::fromStdString(GetGame().GetFreeLabel()));
    if (dialog.exec() != QDialog::Accepted) return;
    const std::string name = dialog.Name().toStdString();
    document->PerformStep(
        [&] { GetGame().CreatePN(dialog.X(), dialog.Y(), dialog.Z(), name.c_str()); });
    FillTree();
}

void CMainFrame::OnConstructEditPoint() {
    StartEngineOnce();
    float x = 0, y = 0, z = 0;
    std::string name;
    const int kind = GetGame().GetCurrentPoint(x, y, z, name);
    if (kind == 0) {
        statusBar()->showMessage(
            QCoreApplication::translate("MainFrame", "没有当前点：请先点选或新建一个点。"),
            NoteTimeoutMs);
        return;
    }
    CPointDialog dialog(QCoreApplication::translate("MainFrame", "修改当前点"), this);
    dialog.SetValues(x, y, z, QString::fromStdString(name));
    dialog.SetCoordinatesEditable(kind == 2);
    if (dialog.exec() != QDialog::Accepted || !dialog.Changed()) return;
    const std::string newName = dialog.Name().toStdString();
    document->PerformStep(
        [&] { GetGame().ReSetP(dialog.X(), dialog.Y(), dialog.Z(), newName.c_str()); });
    // The tree names the point by its label, and its objects by their points'.
    FillTree();
}
