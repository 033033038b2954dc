// The program's fixed texts: the prompt of each command (status tip, then
// after "\n" its tooltip), the idle status text and the file filter.
#pragma once

#include <QString>

namespace StringTable {
inline const QString ApplicationTitle = QStringLiteral("Quorix");
inline const QString FileFilter = QStringLiteral("Quorix Files (*.qrx)");
// Texts in the program's language, so made when they are shown.
QString IdleMessage();
QString UntitledName();

// The whole prompt of a command in the program's language, empty when it has none.
QString Prompt(int commandId);
// The part before "\n", shown in the status bar while the command is pointed at.
QString StatusTip(int commandId);
// The part after "\n", shown as the toolbar button's tooltip.
QString ToolTip(int commandId);
}  // namespace StringTable
