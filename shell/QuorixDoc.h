// The document: which file the scene belongs to, its title and whether it
// has changed since it was last saved. The scene itself lives in the engine;
// opening and saving hand the file name to the engine.
#pragma once

#include <QObject>
#include <QString>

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

    const QString& PathName() const { return path; }
    const QString& Title() const { return title; }
    bool IsModified() const { return modified; }
    void SetModifiedFlag(bool on);

signals:
    void titleChanged(const QString& title);
    void modifiedChanged(bool modified);

private:
    void SetPathName(const QString& newPath);

    QString path;
    QString title;
    bool modified = false;
};
