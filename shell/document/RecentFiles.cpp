// Recent-file entries in the menu and under "Recent File List" in the settings.
#include "document/RecentFiles.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMenu>

#include "app/Settings.h"
#include "window/CommandIds.h"
#include "window/StringTable.h"

namespace {

// Keeps a list of absolute paths and mirrors it in a fixed set of menu actions, entry i standing
// for files[i]. The constructor creates the actions once and fills them from the settings. Add and
// Remove change the list, then store it and relabel, show or hide the actions.
const QString Group = QStringLiteral("Recent File List");
constexpr int MaxTextWidth = 360;  // pixels; longer paths are shortened in the middle

}  // namespace

RecentFiles::RecentFiles(QMenu* menu, QAction* first, QObject* parent)
    : QObject(parent), menu(menu) {
    entries.push_back(first);
    QAction* previous = first;
    for (int i = 1; i < MaxEntries; ++i) {
        auto* entry = new QAction(menu);
        entry->setData(CommandId::FileRecent1 + i);
        entry->setStatusTip(StringTable::StatusTip(CommandId::FileRecent1 + i));
        // QMenu::insertAction puts an action before another; find the one after `previous`.
        const QList<QAction*> actions = menu->actions();
        // Each entry goes right below the one before it. If that was the menu's last action, `at`
        // equals the size and the null makes insertAction append.
        const int at = actions.indexOf(previous) + 1;
        menu->insertAction(at < actions.size() ? actions[at] : nullptr, entry);
        entries.push_back(entry);
        previous = entry;
    }
    for (int i = 0; i < MaxEntries; ++i) {
        // The index is captured, not the path, so the connection stays right when the list
        // changes.
        connect(entries[i], &QAction::triggered, this, [this, i] {
            if (i < files.size()) emit openRequested(files[i]);
        });
    }
    Load();
    UpdateMenu();
}

void RecentFiles::Add(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Removing before prepending moves a known path up instead of listing it twice: A, B, C, D
    // with C added becomes C, A, B, D.
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > MaxEntries) files.removeLast();
    Save();
    UpdateMenu();
}

void RecentFiles::Remove(const QString& path) {
    if (files.removeAll(QFileInfo(path).absoluteFilePath()) == 0) return;
    Save();
    UpdateMenu();
}

void RecentFiles::Load() {
    QSettings settings(Settings::Organisation, Settings::Application);
    settings.beginGroup(Group);
    for (int i = 1; i <= MaxEntries; ++i) {
        const QString path = settings.value(QStringLiteral("File%1").arg(i)).toString();
        // Blank and repeated values are skipped, so File1 and File3 alone become the first two
        // entries.
        if (!path.isEmpty() && !files.contains(path)) files.append(path);
    }
}

void RecentFiles::Save() const {
    QSettings settings(Settings::Organisation, Settings::Application);
    // Without this a shortened list would leave old FileN keys behind, and the next Load would
    // bring them back.
    settings.remove(Group);
    settings.beginGroup(Group);
    for (int i = 0; i < files.size(); ++i)
        settings.setValue(QStringLiteral("File%1").arg(i + 1), files[i]);
}

void RecentFiles::UpdateMenu() {
    if (files.isEmpty()) {
        entries[0]->setText(QCoreApplication::translate("RecentFiles", "最近的文件"));
        entries[0]->setEnabled(false);
    }
    const QFontMetrics metrics(menu->font());
    for (int i = 0; i < MaxEntries; ++i) {
        const bool used = i < files.size();
        // The first entry is never hidden, since it doubles as the placeholder of an empty list.
        if (i > 0) entries[i]->setVisible(used);
        if (!used) continue;
        const QString shown =
            metrics.elidedText(QDir::toNativeSeparators(files[i]), Qt::ElideMiddle, MaxTextWidth);
        // Ampersands are doubled only after shortening, so the width is measured on the text as
        // shown and no pair is cut apart. The single one before the number makes it the access
        // key.
        entries[i]->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(QString(shown).replace('&', "&&")));
        entries[i]->setEnabled(true);
    }
}
