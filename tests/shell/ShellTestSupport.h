// Helpers shared by the main-window tests: reading the object tree and the
// engine's selection, clicking check boxes, answering message boxes, and
// settings kept apart from the user's own.
#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <memory>

#include "TreeReading.h"

class CMainFrame;
class QTreeWidget;
class QTreeWidgetItem;

// Settings and program data (recovery copies) go to a folder of this
// process's own, and start empty; programs it starts use that folder too.
void IsolateSettings();
// Waits until the view has presented a frame.
bool WaitForFirstFrame(const CMainFrame& frame);
// A new main window, shown maximised with its first frame drawn; null if it
// did not get there.
std::unique_ptr<CMainFrame> OpenMaximisedMainWindow();
// Closes the window without the question about saving.
void CloseWithoutSaving(std::unique_ptr<CMainFrame>& frame);
// The engine's selection flags along its current node list, without rebuilding it.
QList<bool> EngineSelection();
// Where a click toggles the item's check box, in viewport coordinates.
QPoint CheckBoxCentre(const QTreeWidget& tree, QTreeWidgetItem* item);
// Clicks the button with this text (any empty text: its first button) on the
// next modal message box that opens, and keeps the box's text in *message.
void AnswerNextMessageBox(const QString& buttonText, QString* message = nullptr);
// The menu titles and items of the window, as a reader looks them up in the
// guide (no key text, mnemonic or trailing "..."), that the guide opened with
// F1 does not name; the guide window is closed again.
QStringList MenuTextsMissingFromGuide(CMainFrame& frame);
