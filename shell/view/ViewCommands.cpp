// The view's scene commands: each menu identifier becomes one facade call,
// followed by what the document and the object tree need afterwards.
#include <algorithm>

#include "GameApi.h"
#include "app/EngineStart.h"
#include "document/QuorixDoc.h"
#include "view/QuorixView.h"
#include "view/RefusalText.h"
#include "window/CommandIds.h"

// Maps each menu identifier to a table row: a function that calls the engine, and flags for what
// must follow. OnCommand finds the row, starts the engine, runs the function (through the
// document's PerformStep when the row has Step and a document is set) and then emits the signals
// the flags ask for. HandlesCommand searches the same table, so adding a row makes a command both
// known and runnable. The two Sync methods bring the toggles and the engine back into agreement
// after the scene was replaced.
struct CQuorixView::ViewCommand {
    // Step: the command may change the figure; it runs as one step of the
    // document's undo history, which also marks the document modified.
    // Explain: a construction that may refuse and say why (GameApi::GetLastMessage).
    enum After : unsigned {
        // Each flag is a bit of its own, so a row can combine them: Explain | Step | Rebuild is 16
        // + 1 + 2 = 19, and OnCommand tests the bits separately. A new flag needs the next free
        // power of two, 32.
        Nothing = 0,
        Step = 1,
        Rebuild = 2,
        Refresh = 4,
        Toggle = 8,
        Explain = 16
    };

    int id;
    // A plain function pointer, so the lambdas in the table must capture nothing; they get the
    // view as their parameter. Being written inside a member function, they may use its private
    // fields.
    void (*run)(CQuorixView& view);
    unsigned after;
};

const std::vector<CQuorixView::ViewCommand>& CQuorixView::Commands() {
    using namespace CommandId;
    using C = ViewCommand;
    // Built on the first call and constant afterwards, so an iterator into it stays valid while a
    // command runs.
    static const std::vector<ViewCommand> commands = {
        {ToolDrawPoint,
         [](CQuorixView& v) {
             // Flips between 0 and 1 (1 - 0 = 1, 1 - 1 = 0), which holds only while the field has
             // one of these two values. The engine gets the new value.
             v.drawPointMode = 1 - v.drawPointMode;
             GetGame().HelpLine(v.drawPointMode);
         },
         C::Toggle},
        {ViewAxes,
         [](CQuorixView& v) {
             // Unlike the point-drawing toggle, this one is also a Step: with a document set,
             // showing or hiding the axes goes into the undo history.
             v.axesShown = 1 - v.axesShown;
             GetGame().SetCDTShow(v.axesShown);
         },
         C::Step | C::Toggle},
        {ViewHide, [](CQuorixView&) { GetGame().Hide(1); }, C::Step},
        {ViewShow, [](CQuorixView&) { GetGame().Hide(2); }, C::Step},
        {ViewShowAll, [](CQuorixView&) { GetGame().Hide(3); }, C::Step},
        {ViewHideButtons, [](CQuorixView&) { GetGame().Hide(4); }, C::Step},
        {ViewMove, [](CQuorixView&) { GetGame().Move(1); }, C::Explain | C::Step},
        {ViewStopMove, [](CQuorixView&) { GetGame().Move(2); }, C::Step},
        {ViewStopAllMoves, [](CQuorixView&) { GetGame().Move(3); }, C::Step},
        {ViewMoveButton, [](CQuorixView&) { GetGame().Move(4); }, C::Explain | C::Step},
        {ViewRotate, [](CQuorixView&) { GetGame().Rotator(1); }, C::Explain | C::Step},
        {ViewStopRotate, [](CQuorixView&) { GetGame().Rotator(2); }, C::Step},
        {ViewStopAllRotations, [](CQuorixView&) { GetGame().Rotator(3); }, C::Step},
        {ViewRotateButton, [](CQuorixView&) { GetGame().Rotator(4); },
         C::Explain | C::Step},
        // The presets of the "视图" popup: the view is saved with the document,
        // so each is a step of its own.
        {ViewFirst, [](CQuorixView&) { GetGame().SetView(195, 183, 0); }, C::Step},
        {ViewFront, [](CQuorixView&) { GetGame().SetView(0, 0, 0); }, C::Step},
        // From the left, as the side view of school drawings is.
        {ViewSide, [](CQuorixView&) { GetGame().SetView(2700, 0, 0); }, C::Step},
        {ViewTop, [](CQuorixView&) { GetGame().SetView(0, 900, 0); }, C::Step},
        {ViewOblique, [](CQuorixView&) { GetGame().SetObliqueView(); }, C::Step},
        {EditSelectAll, [](CQuorixView&) { GetGame().SelectAll(); }, C::Refresh},
        {EditClearSelection, [](CQuorixView&) { GetGame().ClearSelected(); }, C::Refresh},
        // What was built on the selection goes with it: the status bar says how much went.
        {EditDelete,
         [](CQuorixView& v) {
             // The count is known only after the deletion, so the report is emitted from inside
             // the command. With nothing deleted there is no report, though the Rebuild flag still
             // has objectsChanged emitted.
             const int gone = GetGame().Delete(0);
             if (gone > 0) emit v.commandReported(CQuorixView::tr("删除了 %n 个对象", nullptr, gone));
         },
         C::Step | C::Rebuild},
        {ConstructPoint,
         [](CQuorixView& v) {
             // The label is kept in a local variable so that the pointer from c_str() stays valid
             // throughout the CreatePN call.
             const std::string label = GetGame().GetFreeLabel();
             GetGame().CreatePN(v.lastCursorX, v.lastCursorY, v.lastCursorHeight, label.c_str());
         },
         C::Step | C::Rebuild},
        // The new segment joins the tree at the next rebuild.
        {ConstructSegment, [](CQuorixView&) { GetGame().ConstructLine(); }, C::Explain | C::Step},
        {ConstructFace, [](CQuorixView&) { GetGame().ConstructFace(); },
         C::Explain | C::Step | C::Rebuild},
        {ConstructPolyhedron, [](CQuorixView&) { GetGame().CreatePolyhedron(); },
         C::Explain | C::Step | C::Rebuild},
        {ConstructPointOnLine, [](CQuorixView&) { GetGame().ConstructPoint(2); },
         C::Explain | C::Step | C::Rebuild},
        {ConstructPointPlusVectors, [](CQuorixView&) { GetGame().ConstructPoint(3); },
         C::Explain | C::Step | C::Rebuild},
        {ConstructPointPlusCross, [](CQuorixView&) { GetGame().ConstructPoint(4); },
         C::Explain | C::Step | C::Rebuild},
        {ConstructCentroid, [](CQuorixView&) { GetGame().ConstructPoint(5); },
         C::Explain | C::Step | C::Rebuild},
        {ConstructLineFaceIntersection, [](CQuorixView&) { GetGame().ConstructPoint(6); },
         C::Explain | C::Step | C::Rebuild},
        {ConstructLineLineIntersection, [](CQuorixView&) { GetGame().ConstructPoint(7); },
         C::Explain | C::Step | C::Rebuild},
        {ConstructCylinder, [](CQuorixView&) { GetGame().ConstructRound(1); },
         C::Explain | C::Step | C::Rebuild},
        {ConstructCone, [](CQuorixView&) { GetGame().ConstructRound(2); },
         C::Explain | C::Step | C::Rebuild},
        {ConstructFrustum, [](CQuorixView&) { GetGame().ConstructRound(3); },
         C::Explain | C::Step | C::Rebuild},
        {ConstructSphere, [](CQuorixView&) { GetGame().ConstructRound(4); },
         C::Explain | C::Step | C::Rebuild},
        {ConstructCircumsphere, [](CQuorixView&) { GetGame().ConstructRound(5); },
         C::Explain | C::Step | C::Rebuild},
        {ConstructInsphere, [](CQuorixView&) { GetGame().ConstructRound(6); },
         C::Explain | C::Step | C::Rebuild},
        {ConstructPointOnCircle, [](CQuorixView&) { GetGame().ConstructPoint(8); },
         C::Explain | C::Step | C::Rebuild},
        {ConstructSection, [](CQuorixView&) { GetGame().ConstructSection(); },
         C::Explain | C::Step | C::Rebuild},
        {ConstructCut, [](CQuorixView&) { GetGame().CutSolid(); },
         C::Explain | C::Step | C::Rebuild},
        {ConstructNet, [](CQuorixView&) { GetGame().ConstructNet(); },
         C::Explain | C::Step | C::Rebuild},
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
    const auto command =
        std::find_if(commands.begin(), commands.end(),
                     [commandId](const ViewCommand& c) { return c.id == commandId; });
    // An unknown identifier ends here, before the engine is started and without any signal.
    if (command == commands.end()) return;
    StartEngineOnce();
    // Wrapped once so that the recorded and the unrecorded path run exactly the same call.
    const auto run = [this, command] { command->run(*this); };
    if ((command->after & ViewCommand::Step) && document)
        document->PerformStep(run);
    else
        run();
    // The signals depend on the row's flags alone, not on the outcome: a refused construction with
    // Rebuild still emits objectsChanged, followed by the reason.
    if (command->after & ViewCommand::Rebuild) emit objectsChanged();
    if (command->after & ViewCommand::Refresh) emit selectionChanged();
    if (command->after & ViewCommand::Toggle) emit togglesChanged();
    if (command->after & ViewCommand::Explain) {
        // Asked for after the command has run, since the reason concerns its result. The key
        // selects the translated sentence and the message is the fallback.
        const QString reason =
            RefusalText(GetGame().GetLastMessageKey(), GetGame().GetLastMessage());
        if (!reason.isEmpty()) emit constructionRefused(reason);
    }
}

// Here the view's values are pushed to the engine: the axes go back to 1, while the point-drawing
// mode keeps its value and is sent again. The engine is called directly, not through OnCommand, so
// no undo step is recorded here.
void CQuorixView::SyncTogglesWithNewScene() {
    axesShown = 1;
    GetGame().SetCDTShow(axesShown);
    GetGame().HelpLine(drawPointMode);
    emit togglesChanged();
}

void CQuorixView::SyncTogglesWithOpenedScene() {
    // The opposite direction: the engine's value is taken over and nothing is sent back, so the
    // opened scene keeps its own setting. The point-drawing mode is left alone.
    axesShown = GetGame().GetCDTShow();
    emit togglesChanged();
}
