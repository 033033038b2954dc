// The steps a user can take back and forward: each is a snapshot of the
// whole scene (the engine's SaveSnapshot) taken just before a command that
// changed the figure, or just before an undo or redo left that state.
//
// The engine's document count tells when the scene changed: a command that
// left it where it was is no step and takes no snapshot, and the snapshot
// taken after the last step (or put back by the last undo or redo) stands for
// the scene for as long as the count has not moved since, so a command costs
// one snapshot and an undo or redo one restore.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

struct State;

class UndoHistory {
public:
    // Bounds on what the history holds, undo and redo steps together: the
    // oldest steps go first. The newest step always stays, so the last
    // command can be taken back even in a scene whose one snapshot is larger
    // than the byte bound.
    static constexpr std::size_t DefaultMaximumSteps = 100;
    static constexpr std::size_t DefaultMaximumBytes = std::size_t(64) << 20;

    explicit UndoHistory(std::size_t maximumSteps = DefaultMaximumSteps,
                         std::size_t maximumBytes = DefaultMaximumBytes)
        : maximumSteps(maximumSteps), maximumBytes(maximumBytes) {}

    // Forgets every step; the scene as it is now counts as saved (for a new
    // or opened document), or as never saved (for recovered work).
    void Clear(bool saved = true);
    // Runs `change`. When it changed the scene, the scene as it was before
    // becomes the step to undo, the steps to redo are dropped and the result
    // is true; a change that left the scene as it was is no step.
    bool Perform(const std::function<void()>& change);
    // The same for a change that spans several events, such as a drag: Begin
    // before the first, End after the last. End without Begin does nothing;
    // undo, redo and Clear drop a change under way.
    void Begin();
    bool End();
    // Puts back the scene before the newest step, or after the step undone
    // last. False, changing nothing, when there is no such step or the scene
    // could not be put back; `state` then stays as it was.
    bool Undo(State& state);
    bool Redo(State& state);

    bool CanUndo() const { return !undoSteps.empty(); }
    bool CanRedo() const { return !redoSteps.empty(); }
    std::size_t UndoSteps() const { return undoSteps.size(); }
    std::size_t RedoSteps() const { return redoSteps.size(); }
    // The scene as it is now has been written to its file.
    void MarkSaved() { savedState = currentState; }
    // Whether the scene is the one last saved (or opened, or made new).
    bool AtSavedState() const { return currentState == savedState; }
    // Bytes held by the snapshots of both directions.
    std::size_t Bytes() const { return heldBytes; }
    // How many snapshots the history has asked the engine for so far.
    std::size_t SnapshotsTaken() const { return snapshotsTaken; }

private:
    struct Step {
        std::string scene;
        // Which state of the document the snapshot holds: every change makes
        // a new one, undo and redo return to an earlier one.
        std::uint64_t state;
    };

    // Moves from the newest step of `from` to it, keeping the state left in `to`.
    bool Travel(std::deque<Step>& from, std::deque<Step>& to, State& state);
    // Drops the oldest steps beyond the bounds, undo steps before redo steps.
    void Trim();
    void Forget();
    // The scene as it is now, from the kept snapshot when the document count
    // says it still holds, else taken anew (and kept). False when it could
    // not be taken.
    bool SnapshotOfNow(std::string& bytes);
    // `bytes` stand for the scene as it is now.
    void Keep(const std::string& bytes);

    const std::size_t maximumSteps;
    const std::size_t maximumBytes;
    std::deque<Step> undoSteps;  // oldest first
    std::deque<Step> redoSteps;  // the step to redo next is the newest
    std::size_t heldBytes = 0;
    std::uint64_t currentState = 0;
    std::uint64_t savedState = 0;
    std::uint64_t nextState = 1;
    // The change under way: the scene before it, if its snapshot was taken,
    // and the document count when it began.
    bool open = false;
    bool recorded = false;
    std::string before;
    unsigned long long countBefore = 0;
    // The latest snapshot and the document count it holds; 0 for none.
    std::string kept;
    unsigned long long keptCount = 0;
    std::size_t snapshotsTaken = 0;
};
