// The keys that run commands, wherever the keyboard focus is in the main window.
#pragma once

#include <QKeySequence>
#include <QList>

QList<QKeySequence> AcceleratorsFor(int commandId);
