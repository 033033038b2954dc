// The recovery copy: while the document has changes that are not saved, the
// program keeps a copy of the scene beside its other data, so a crash, a dead
// battery or a killed process loses at most a minute of work.
//
// Each running program writes its own copy (`<run>.qrs`, the scene as an undo
// snapshot holds it, with the document's file name) and holds a lock file
// beside it (`<run>.lock`) for as long as it runs. A normal save, a document
// back at its saved state, new, open and a normal end remove the copy. A copy
// whose lock nobody holds any more was left by a run that did not end
// normally; the next program to start offers it back.
#pragma once

#include <QElapsedTimer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

class CQuorixDoc;

class RecoveryCopy : public QObject {
    Q_OBJECT

public:
    // At most one copy a minute. QUORIX_RECOVERY_INTERVAL_MS, a positive whole
    // number, sets another interval (for tests that cannot wait a minute).
    static constexpr int DefaultIntervalMs = 60 * 1000;

    // Watches `document` and locks this run's copy.
    RecoveryCopy(CQuorixDoc* document, QObject* parent);
    // A normal end: the copy goes, and the lock with it.
    ~RecoveryCopy() override;

    // "recovery" under the program's data folder (QStandardPaths::AppDataLocation).
    static QString Folder();
    QString CopyPath() const { return copyPath; }
    // Writes the copy now when the document has changes the copy lacks.
    void WriteIfChanged();

    // A copy left by a run that did not end normally. Its lock is held while
    // this object lives, so two programs starting at once never both offer it.
    struct LeftBehind {
        QString copyPath;
        QString documentPath;  // empty for an unnamed document
        std::string snapshot;
        std::unique_ptr<QLockFile> lock;
    };
    // Every such copy that reads, newest first. Copies of running programs are
    // left alone; ones that do not read are removed.
    static std::vector<LeftBehind> FindLeftBehind();
    // Removes a copy that was offered back (restored or declined).
    static void Discard(LeftBehind& copy);

private:
    void OnHistoryChanged();
    void OnModifiedChanged(bool modified);
    void Remove();

    CQuorixDoc* document;
    QString copyPath;
    std::unique_ptr<QLockFile> lock;
    bool locked = false;
    QTimer timer;
    QElapsedTimer sinceWrite;
    int intervalMs = DefaultIntervalMs;
    // The document changed since the copy was last written.
    bool changed = false;
};
