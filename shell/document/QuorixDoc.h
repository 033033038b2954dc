// The document: which file the scene belongs to, its title, whether it
// has changed since it was last saved and the steps that can be undone. The
// scene itself lives in the engine; opening and saving hand the file name to
// the engine.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "document/UndoHistory.h"

class CQuorixDoc : public QObject {
    Q_OBJECT

public:
    explicit CQuorixDoc(QObject* parent = nullptr);

    // Empties the engine's scene and becomes an untitled, unmodified document.
    void OnNewDocument();
    // Reads the scene from `path`. On failure nothing changes: the engine keeps
    // its scene and the document its path, title and modified flag.
    bool OnOpenDocument(const QString& path);
    // Writes the scene to `path`. On failure the document stays as it was,
    // still marked modified if it was.
    bool OnSaveDocument(const QString& path);
    // Why the last save failed: a SaveProblem of the engine's facade.
    int LastSaveProblem() const;
    // Puts back work from a recovery copy (an undo snapshot): the document of
    // `path` (or an unnamed one), modified, with no steps to undo. On failure
    // nothing changes.
    bool OnRestoreRecovered(const std::string& snapshot, const QString& path);

    // Runs a command that may change the figure as one step that "撤消" can
    // take back: every such command of the menus goes through here. A command
    // that changed nothing is no step and leaves the modified flag alone.
    // Returns whether the scene changed.
    bool PerformStep(const std::function<void()>& command);
    // The same for a change spread over several events (a drag of the view):
    // BeginStep before the first, EndStep after the last.
    void BeginStep();
    bool EndStep();
    // Takes the newest step back, or the step undone last forward again.
    // False when there is none or the scene could not be put back; the scene
    // then stays as it was.
    bool Undo();
    bool Redo();
    const UndoHistory& History() const { return history; }

    const QString& PathName() const { return path; }
    const QString& Title() const { return title; }
    bool IsModified() const { return modified; }
    void SetModifiedFlag(bool on);

signals:
    void titleChanged(const QString& title);
    void modifiedChanged(bool modified);
    // A step was added, undone or redone, or the history was cleared.
    void historyChanged();

private:
    void SetPathName(const QString& newPath);
    // The scene became the document's state on disk (new, open, save).
    void MarkClean(bool newHistory);
    // After the scene changed: modified unless it is back at the saved state.
    void AfterSceneChanged();

    QString path;
    QString title;
    bool modified = false;
    UndoHistory history;
};
