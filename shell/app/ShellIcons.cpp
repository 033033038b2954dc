// Icons from the theme by their freedesktop names, with built-in drawings as fallback.
#include "app/ShellIcons.h"

#include <unordered_map>

#include "window/CommandIds.h"

namespace ShellIcons {

// Builds icons from drawings in the Qt resources, and for toolbar commands prefers the desktop
// theme. ForCommand looks the command up in a fixed table and uses the built-in drawing as the
// theme icon's fallback.
QIcon Application() { return QIcon(QStringLiteral(":/icons/quorix.svg")); }

QIcon Document() { return QIcon(QStringLiteral(":/icons/quorix-document.svg")); }

QIcon MeasurePage() { return Document(); }

QIcon ForCommand(int commandId) {
    using namespace CommandId;
    struct Names {
        const char* theme;
        const char* builtIn;
    };
    // A null theme name marks a command that must not be looked up in the theme; the built-in name
    // is required, since it forms the resource path.
    static const std::unordered_map<int, Names> names = {
        {FileNew, {"document-new", "new"}},       {FileOpen, {"document-open", "open"}},
        {FileSave, {"document-save", "save"}},    {EditCut, {"edit-cut", "cut"}},
        {EditCopy, {"edit-copy", "copy"}},        {EditPaste, {"edit-paste", "paste"}},
        {FilePrint, {"document-print", "print"}}, {AppAbout, {"help-about", "about"}},
        // No theme names these: always the program's own drawings.
        {EditSelectPoints, {nullptr, "select-points"}},
        {EditSelectLines, {nullptr, "select-lines"}},
        {EditSelectFaces, {nullptr, "select-faces"}},
        {EditSelectSolids, {nullptr, "select-solids"}},
    };
    const auto found = names.find(commandId);
    if (found == names.end()) return QIcon();
    // For FileNew this gives :/icons/toolbar/new.svg, which is shown when the theme has no
    // document-new icon.
    const QIcon builtIn(QStringLiteral(":/icons/toolbar/%1.svg").arg(found->second.builtIn));
    if (!found->second.theme) return builtIn;
    return QIcon::fromTheme(QString::fromLatin1(found->second.theme), builtIn);
}

}  // namespace ShellIcons
