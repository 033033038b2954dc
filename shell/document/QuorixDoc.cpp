// Document state and its three engine calls: new scene, load and save.
#include "document/QuorixDoc.h"

#include <QFileInfo>

#include "app/EngineStart.h"
#include "GameApi.h"
#include "window/StringTable.h"

// Operations that can fail go to the engine or the undo history first, and path, title and
// modified flag follow only on success. New, open and save then end in MarkClean, while steps,
// undo and redo end in AfterSceneChanged; both settle the flag before they announce the history.
CQuorixDoc::CQuorixDoc(QObject* parent) : QObject(parent), title(StringTable::UntitledName()) {}

void CQuorixDoc::OnNewDocument() {
    StartEngineOnce();
    GetGame().NewScene();
    SetPathName(QString());
    MarkClean(true);
}

bool CQuorixDoc::OnOpenDocument(const QString& path) {
    StartEngineOnce();
    State state{};
    if (!GetGame().LoadFile(QFile::encodeName(path).constData(), state)) return false;
    SetPathName(path);
    MarkClean(true);
    return true;
}

bool CQuorixDoc::OnSaveDocument(const QString& path) {
    StartEngineOnce();
    if (!GetGame().SaveFile(QFile::encodeName(path).constData(), 0)) return false;
    SetPathName(path);
    MarkClean(false);
    return true;
}

bool CQuorixDoc::OnRestoreRecovered(const std::string& snapshot, const QString& path) {
    StartEngineOnce();
    State state{};
    if (!GetGame().LoadSnapshot(snapshot, state)) return false;
    SetPathName(path);
    // Passing false sets the saved state to a number no state ever takes, so undoing every later
    // step still leaves the document modified until it is saved.
    history.Clear(false);
    SetModifiedFlag(true);
    emit historyChanged();
    return true;
}

int CQuorixDoc::LastSaveProblem() const { return GetGame().GetSaveProblem(); }

// `command` must not start a step of its own: the inner EndStep would close this one, and the
// outer would then return false.
bool CQuorixDoc::PerformStep(const std::function<void()>& command) {
    BeginStep();
    command();
    return EndStep();
}

void CQuorixDoc::BeginStep() {
    StartEngineOnce();
    history.Begin();
}

bool CQuorixDoc::EndStep() {
    if (!history.End()) return false;
    AfterSceneChanged();
    return true;
}

// Needs no StartEngineOnce: with no step recorded the history returns before it reaches the
// engine, and BeginStep started the engine for any step there is.
bool CQuorixDoc::Undo() {
    State state{};
    if (!history.Undo(state)) return false;
    AfterSceneChanged();
    return true;
}

bool CQuorixDoc::Redo() {
    State state{};
    if (!history.Redo(state)) return false;
    AfterSceneChanged();
    return true;
}

// A save keeps the steps. Saved at state 2, an undo to state 1 marks the document modified, and
// the redo to 2 makes it clean again.
void CQuorixDoc::MarkClean(bool newHistory) {
    if (newHistory)
        history.Clear();
    else
        history.MarkSaved();
    SetModifiedFlag(false);
    emit historyChanged();
}

void CQuorixDoc::AfterSceneChanged() {
    SetModifiedFlag(!history.AtSavedState());
    emit historyChanged();
}

void CQuorixDoc::SetModifiedFlag(bool on) {
    if (modified == on) return;
    modified = on;
    emit modifiedChanged(modified);
}

void CQuorixDoc::SetPathName(const QString& newPath) {
    path = newPath.isEmpty() ? QString() : QFileInfo(newPath).absoluteFilePath();
    const QString newTitle =
        path.isEmpty() ? StringTable::UntitledName() : QFileInfo(path).fileName();
    if (newTitle == title) return;
    title = newTitle;
    emit titleChanged(title);
}
