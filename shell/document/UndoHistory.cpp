// Undo and redo through whole-scene snapshots of the engine.
#include "document/UndoHistory.h"

#include "GameApi.h"

namespace {

unsigned long long DocumentCount() {
    unsigned long long geometry = 0, appearance = 0, document = 0;
    GetGame().GetChangeCounts(geometry, appearance, document);
    return document;
}

}  // namespace

bool UndoHistory::SnapshotOfNow(std::string& bytes) {
    if (keptCount != 0 && keptCount == DocumentCount()) {
        bytes = kept;
        return true;
    }
    ++snapshotsTaken;
    if (!GetGame().SaveSnapshot(bytes)) {
        keptCount = 0;
        return false;
    }
    Keep(bytes);
    return true;
}

void UndoHistory::Keep(const std::string& bytes) {
    kept = bytes;
    keptCount = DocumentCount();
}

void UndoHistory::Clear(bool saved) {
    Forget();
    currentState = nextState++;
    // No state ever takes the largest number.
    savedState = saved ? currentState : UINT64_MAX;
}

void UndoHistory::Forget() {
    undoSteps.clear();
    redoSteps.clear();
    heldBytes = 0;
    open = false;
    before.clear();
    kept.clear();
    keptCount = 0;
}

bool UndoHistory::Perform(const std::function<void()>& change) {
    Begin();
    change();
    return End();
}

void UndoHistory::Begin() {
    open = true;
    countBefore = DocumentCount();
    recorded = SnapshotOfNow(before);
}

bool UndoHistory::End() {
    if (!open) return false;
    open = false;
    // Nothing a document holds has changed: no step, no snapshot.
    if (DocumentCount() == countBefore) {
        before.clear();
        return false;
    }
    std::string after;
    const bool taken = SnapshotOfNow(after);
    // Counted, but the same scene (a colour given again): no step either.
    if (recorded && taken && after == before) {
        before.clear();
        return false;
    }
    // Redoing across a new change would lose it.
    for (const Step& step : redoSteps) heldBytes -= step.scene.size();
    redoSteps.clear();
    if (recorded) {
        heldBytes += before.size();
        undoSteps.push_back({std::move(before), currentState});
        before.clear();
    } else {
        // Without a snapshot the change cannot be taken back, and undoing the
        // steps before it would skip it silently.
        Forget();
    }
    currentState = nextState++;
    Trim();
    return true;
}

bool UndoHistory::Undo(State& state) { return Travel(undoSteps, redoSteps, state); }

bool UndoHistory::Redo(State& state) { return Travel(redoSteps, undoSteps, state); }

bool UndoHistory::Travel(std::deque<Step>& from, std::deque<Step>& to, State& state) {
    if (from.empty()) return false;
    // A change under way when the scene is put back is no step any more.
    open = false;
    before.clear();
    // The scene as it is now, running animations and later clicks included,
    // is what the opposite direction returns to.
    Step left{std::string(), currentState};
    if (!SnapshotOfNow(left.scene)) return false;
    State restored{};
    if (!GetGame().LoadSnapshot(from.back().scene, restored)) return false;
    // The scene put back is the snapshot itself until something changes it.
    Keep(from.back().scene);
    state = restored;
    currentState = from.back().state;
    heldBytes += left.scene.size();
    heldBytes -= from.back().scene.size();
    from.pop_back();
    to.push_back(std::move(left));
    Trim();
    return true;
}

void UndoHistory::Trim() {
    const auto tooMuch = [this] {
        const std::size_t steps = undoSteps.size() + redoSteps.size();
        return steps > 1 && (steps > maximumSteps || heldBytes > maximumBytes);
    };
    // The oldest undo step is the front of its list, the farthest redo step too.
    for (std::deque<Step>* steps : {&undoSteps, &redoSteps}) {
        while (tooMuch() && !steps->empty()) {
            heldBytes -= steps->front().scene.size();
            steps->pop_front();
        }
    }
}
