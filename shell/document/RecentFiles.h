// The recent-file list of the "文件(&F)" menu: up to four documents, newest
// first, kept in the settings. With no document the menu shows the disabled
// item "最近的文件"; otherwise that item becomes the first entry.
#pragma once

#include <QObject>
#include <QStringList>
#include <vector>

class QAction;
class QMenu;

class RecentFiles : public QObject {
    Q_OBJECT

public:
    static constexpr int MaxEntries = 4;

    // `first` is the menu's placeholder item; the other entries follow it.
    RecentFiles(QMenu* menu, QAction* first, QObject* parent);

    QStringList Files() const { return files; }
    // Puts `path` at the top of the list.
    void Add(const QString& path);
    // Drops `path`, for example when it can no longer be opened.
    void Remove(const QString& path);

signals:
    void openRequested(const QString& path);

private:
    void Load();
    void Save() const;
    void UpdateMenu();

    QMenu* menu;
    std::vector<QAction*> entries;
    QStringList files;
};
