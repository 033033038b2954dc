// Depths of objects, worked out once each.
#include "scene/DependencyDepth.h"

#include <vector>

#include "scene/SceneLinks.h"

namespace {

// Shape::depth while the object's parts are being worked out: met again on
// the way down, the object is its own part.
constexpr int OnTheWay = -1;

struct Frame {
    Shape* shape;
    std::vector<Shape*> parts;
    std::size_t next = 0;
    int deepest = 0;
};

// The frame of `shape`, or false when a part is missing.
bool FrameFor(Shape* shape, std::vector<Frame>& stack) {
    Frame frame{shape, {}, 0, 0};
    bool complete = true;
    ForEachPart(*shape, [&](const ShapePtr& part) {
        complete = complete && part;
        if (part) frame.parts.push_back(part.get());
    });
    if (!complete) return false;
    shape->depth = OnTheWay;
    stack.push_back(std::move(frame));
    return true;
}

}  // namespace

int DependencyDepth(Shape& start) {
    if (start.depth > 0) return start.depth;
    if (start.depth == OnTheWay) return 0;
    std::vector<Frame> stack;
    bool sound = FrameFor(&start, stack);
    while (sound && !stack.empty()) {
        Frame& top = stack.back();
        if (top.next == top.parts.size()) {
            top.shape->depth = top.deepest + 1;
            const int depth = top.shape->depth;
            stack.pop_back();
            if (!stack.empty() && depth > stack.back().deepest) stack.back().deepest = depth;
            continue;
        }
        Shape* part = top.parts[top.next++];
        if (part->depth == OnTheWay) {
            sound = false;
        } else if (part->depth > 0) {
            if (part->depth > top.deepest) top.deepest = part->depth;
        } else {
            sound = FrameFor(part, stack);
        }
    }
    // Objects left on the way are unknown again: a later call sees the same.
    for (Frame& frame : stack) frame.shape->depth = 0;
    return sound ? start.depth : 0;
}
