// The view's scene commands: each menu identifier becomes one facade call,
// followed by what the document and the object tree need afterwards.
#include <algorithm>

#include "CommandIds.h"
#include "EngineStart.h"
#include "GameApi.h"
#include "QuorixView.h"

// Maps menu identifiers to engine calls through one table. HandlesCommand only looks an identifier
// up, while OnCommand also starts the engine, runs the entry's function and emits the signals its
// flags ask for. Toggle entries keep their state in the view and push it to the engine. The two
// Sync methods bring that state and the engine back into step after the scene is replaced, one by
// pushing values and the other by reading them.
struct CQuorixView::ViewCommand {
    // Bit flags, so each value must stay a distinct power of two. Modified | Rebuild is 3, which
    // makes OnCommand emit documentModified and objectsChanged but neither of the other signals.
    enum After : unsigned { Nothing = 0, Modified = 1, Rebuild = 2, Refresh = 4, Toggle = 8 };

    int id;
    // A plain function pointer, so the table's lambdas cannot capture anything; the view they act
    // on comes in as the argument.
    void (*run)(CQuorixView& view);
    unsigned after;
};

const std::vector<CQuorixView::ViewCommand>& CQuorixView::Commands() {
    using namespace CommandId;
    using C = ViewCommand;
    // Built on the first call and shared by all views, so entries must hold no per-view state.
    // Lookup takes the first match, so a second entry with the same identifier would never run.
    static const std::vector<ViewCommand> commands = {
        {ToolDrawPoint,
         [](CQuorixView& v) {
             // Flips 0 to 1 and 1 to 0. This works only while the field holds one of those two
             // values; 2 would become -1.
             v.drawPointMode = 1 - v.drawPointMode;
             GetGame().HelpLine(v.drawPointMode);
         },
         C::Toggle},
        {ViewAxes,
         [](CQuorixView& v) {
             v.axesShown = 1 - v.axesShown;
             GetGame().SetCDTShow(v.axesShown);
         },
         C::Toggle},
        {ViewHide, [](CQuorixView&) { GetGame().Hide(1); }, C::Nothing},
        {ViewShow, [](CQuorixView&) { GetGame().Hide(2); }, C::Nothing},
        {ViewShowAll, [](CQuorixView&) { GetGame().Hide(3); }, C::Nothing},
        {ViewHideButtons, [](CQuorixView&) { GetGame().Hide(4); }, C::Nothing},
        {ViewMove, [](CQuorixView&) { GetGame().Move(1); }, C::Nothing},
        {ViewStopMove, [](CQuorixView&) { GetGame().Move(2); }, C::Nothing},
        {ViewStopAllMoves, [](CQuorixView&) { GetGame().Move(3); }, C::Nothing},
        {ViewMoveButton, [](CQuorixView&) { GetGame().Move(4); }, C::Nothing},
        {ViewRotate, [](CQuorixView&) { GetGame().Rotator(1); }, C::Nothing},
        {ViewStopRotate, [](CQuorixView&) { GetGame().Rotator(2); }, C::Nothing},
        {ViewStopAllRotations, [](CQuorixView&) { GetGame().Rotator(3); }, C::Nothing},
        {ViewRotateButton, [](CQuorixView&) { GetGame().Rotator(4); }, C::Nothing},
        {EditSelectAll, [](CQuorixView&) { GetGame().SelectAll(); }, C::Refresh},
        {EditClearSelection, [](CQuorixView&) { GetGame().ClearSelected(); }, C::Refresh},
        {EditDelete, [](CQuorixView&) { GetGame().Delete(0); }, C::Modified | C::Rebuild},
        {ConstructPoint,
         [](CQuorixView& v) {
             // A menu command carries no position, so the point goes where the view last recorded
             // the cursor.
             GetGame().CreatePN(v.lastCursorX, v.lastCursorY, v.lastCursorHeight, "A");
         },
         C::Modified | C::Rebuild},
        // The new segment joins the tree at the next rebuild.
        {ConstructSegment, [](CQuorixView&) { GetGame().ConstructLine(); }, C::Modified},
        {ConstructFace, [](CQuorixView&) { GetGame().ConstructFace(); }, C::Modified | C::Rebuild},
        {ConstructPolyhedron, [](CQuorixView&) { GetGame().CreatePolyhedron(); },
         C::Modified | C::Rebuild},
        {ConstructPointOnLine, [](CQuorixView&) { GetGame().ConstructPoint(2); },
         C::Modified | C::Rebuild},
        {ConstructPointPlusVectors, [](CQuorixView&) { GetGame().ConstructPoint(3); },
         C::Modified | C::Rebuild},
        {ConstructCentroid, [](CQuorixView&) { GetGame().ConstructPoint(5); },
         C::Modified | C::Rebuild},
        {ConstructLineFaceIntersection, [](CQuorixView&) { GetGame().ConstructPoint(6); },
         C::Modified | C::Rebuild},
        {ConstructLineLineIntersection, [](CQuorixView&) { GetGame().ConstructPoint(7); },
         C::Modified | C::Rebuild},
    };
    return commands;
}

bool CQuorixView::HandlesCommand(int commandId) {
    const auto& commands = Commands();
    return std::any_of(commands.begin(), commands.end(),
                       [commandId](const ViewCommand& c) { return c.id == commandId; });
}

void CQuorixView::OnCommand(int commandId) {
    const auto& commands = Commands();
    const auto command = std::find_if(commands.begin(), commands.end(),
                                      [commandId](const ViewCommand& c) { return c.id == commandId; });
    // An unknown identifier leaves before the engine is started and emits nothing.
    if (command == commands.end()) return;
    StartEngineOnce();
    command->run(*this);
    // The signals follow the engine call, so directly connected slots see the scene as the command
    // left it. The tests are independent, and one command may emit several signals.
    if (command->after & ViewCommand::Modified) emit documentModified();
    if (command->after & ViewCommand::Rebuild) emit objectsChanged();
    if (command->after & ViewCommand::Refresh) emit selectionChanged();
    if (command->after & ViewCommand::Toggle) emit togglesChanged();
}

// The axes are forced back on, whereas the draw-point mode keeps its value and is only sent to the
// engine again.
void CQuorixView::SyncTogglesWithNewScene() {
    axesShown = 1;
    GetGame().SetCDTShow(axesShown);
    GetGame().HelpLine(drawPointMode);
    emit togglesChanged();
}

void CQuorixView::SyncTogglesWithOpenedScene() {
    // Here the engine's value wins. Overwriting it as for a new scene would lose the axes setting
    // it now holds.
    axesShown = GetGame().GetCDTShow();
    emit togglesChanged();
}
