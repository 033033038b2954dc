// The key table. Besides the classic keys, every key that a menu text shows
// works, unless the table already gives that key to another command: Ctrl+X
// stays with Cut and Ctrl+Z with Undo.
#include "window/Accelerators.h"

#include <unordered_map>

#include "window/CommandIds.h"

QList<QKeySequence> AcceleratorsFor(int commandId) {
    using namespace CommandId;
    static const std::unordered_map<int, QList<QKeySequence>> table = {
        {EditCopy, {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}},
        {EditCut, {QKeySequence(Qt::SHIFT | Qt::Key_Delete), QKeySequence(Qt::CTRL | Qt::Key_X)}},
        {EditPaste, {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}},
        {EditUndo, {QKeySequence(Qt::ALT | Qt::Key_Backspace), QKeySequence(Qt::CTRL | Qt::Key_Z)}},
        {EditRedo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}},
        {FileNew, {QKeySequence(Qt::CTRL | Qt::Key_N)}},
        {FileOpen, {QKeySequence(Qt::CTRL | Qt::Key_O)}},
        {FilePrint, {QKeySequence(Qt::CTRL | Qt::Key_P)}},
        {FileSave, {QKeySequence(Qt::CTRL | Qt::Key_S)}},
        {FileExportFigure, {QKeySequence(Qt::CTRL | Qt::Key_E)}},
        {ViewHide, {QKeySequence(Qt::CTRL | Qt::Key_Y)}},
        {ViewMove, {QKeySequence(Qt::Key_Up), QKeySequence(Qt::CTRL | Qt::Key_M)}},
        {ViewStopMove, {QKeySequence(Qt::Key_Down), QKeySequence(Qt::CTRL | Qt::Key_T)}},
        {ViewRotate, {QKeySequence(Qt::Key_Left), QKeySequence(Qt::CTRL | Qt::Key_R)}},
        {ViewStopRotate, {QKeySequence(Qt::Key_Right)}},
        {ViewStopAllRotations, {QKeySequence(Qt::Key_End)}},
        {AppGuide, {QKeySequence(Qt::Key_F1)}},
    };
    const auto found = table.find(commandId);
    return found == table.end() ? QList<QKeySequence>() : found->second;
}
