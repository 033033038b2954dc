// The program's fixed texts: the prompt of each command (status tip, then
// after "\n" its tooltip), the idle status text and the file filter.
#pragma once

#include <QString>

namespace StringTable {
inline const QString ApplicationTitle = QStringLiteral("Quorix");
inline const QString IdleMessage = QStringLiteral("就绪");
inline const QString FileFilter = QStringLiteral("Quorix Files (*.qrx)");
inline const QString UntitledName = QStringLiteral("无标题");

// The whole prompt of a command, empty when it has none.
QString Prompt(int commandId);
// The part before "\n", shown in the status bar while the command is pointed at.
QString StatusTip(int commandId);
// The part after "\n", shown as the toolbar button's tooltip.
QString ToolTip(int commandId);
}  // namespace StringTable
