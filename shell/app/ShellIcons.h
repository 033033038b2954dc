// The program's icons: the desktop theme's where it has one, otherwise the
// drawings that ship inside the program.
#pragma once

#include <QIcon>

namespace ShellIcons {
QIcon Application();
QIcon Document();
QIcon MeasurePage();
// The toolbar icon of a command; a null icon for commands without one.
QIcon ForCommand(int commandId);
}  // namespace ShellIcons
