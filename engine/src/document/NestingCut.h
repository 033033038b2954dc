// Writing and reading objects held inside one another with a bounded stack.
//
// Boost writes an object's data where the document first meets it, so a
// dependent point first met before its parts holds their data inside its
// own, and a chain of them nests as deeply as it is long. Boost writes and
// reads that nesting by recursion, one level of the stack or more for each
// object. The scene archives let it recurse only to their nesting limit: an
// object that would start deeper is cut off, and every level between it and
// the archive's catching level is left by throwing a NestingCut. The catching
// level then writes or reads the cut-off object from its start, and goes on
// with each level left, innermost first, by going through that level's object
// again up to the pointer to the object inside it and on from there; the
// archives make that second pass write nothing and read nothing (the writer
// discards what it writes, the reader hands back what it read the first
// time). The document is the same byte for byte; only the stack is shallow.
#pragma once

#include <limits>
#include <utility>
#include <vector>

// How deep an archive recurses: an object whose data would start more than
// `levels` (at least 2) deep is cut off and gone on with from half that depth,
// so no more than `levels` objects are ever written or read inside one
// another on the stack. Without a limit nothing is cut off.
class NestingLimit {
public:
    NestingLimit() = default;
    explicit NestingLimit(int levels) : deepest(levels < 2 ? 2 : levels), catching(deepest / 2) {}
    // Whether an object's data may start below `depth` levels.
    bool Holds(int depth) const { return depth < deepest; }
    // Whether the pointer an object `depth` deep writes or reads catches cuts.
    bool Catches(int depth) const { return depth == catching; }
    // Whether an object `depth` deep can be left by a cut.
    bool MayBeLeft(int depth) const { return depth > catching; }
    // The lower of the two limits.
    NestingLimit Within(NestingLimit other) const {
        return deepest <= other.deepest ? *this : other;
    }

private:
    int deepest = std::numeric_limits<int>::max();
    int catching = std::numeric_limits<int>::max();
};

// `Level` is one object being written or read, with what the archive keeps
// about it; its member `object` names the object.
template <class Level>
struct NestingCut {
    // The object whose data was about to start below the limit.
    Level cutOff;
    // The levels left, innermost first: each was in the pointer to the
    // object of the one before it (the first, in the pointer to `cutOff`).
    std::vector<Level> left;
};

// Goes on with all that `cut` left: `begin(level)` writes or reads the data of
// a level's object from its start, `resume(level, inner)` goes through it
// again up to the pointer to the object `inner` and on to its end. Either may
// be cut in turn; the levels that cut leaves are gone on with first. Each
// adds its own level to a cut that passes through it.
template <class Level, class Begin, class Resume>
void GoOnAfterCut(NestingCut<Level>&& cut, Begin begin, Resume resume) {
    using Object = decltype(Level::object);
    struct Step {
        Level level;
        bool fromStart;
        Object inner;
    };
    std::vector<Step> steps;  // the next step last
    const auto take = [&steps](NestingCut<Level>& from) {
        for (std::size_t i = from.left.size(); i-- > 0;) {
            const Object inner = i == 0 ? from.cutOff.object : from.left[i - 1].object;
            steps.push_back(Step{std::move(from.left[i]), false, inner});
        }
        steps.push_back(Step{std::move(from.cutOff), true, Object{}});
    };
    take(cut);
    while (!steps.empty()) {
        Step step = std::move(steps.back());
        steps.pop_back();
        try {
            if (step.fromStart)
                begin(step.level);
            else
                resume(step.level, step.inner);
        } catch (NestingCut<Level>& deeper) {
            take(deeper);
        }
    }
}
