// Checking a scene that a read produced.
#include "document/SceneCheck.h"

#include <cmath>
#include <unordered_map>

#include "scene/SceneLinks.h"

namespace {

bool IsFinite(float value) { return std::isfinite(value); }

bool IsFinite(const Point3D& p) {
    return IsFinite(p.x) && IsFinite(p.y) && IsFinite(p.z) && IsFinite(p.w);
}

bool IsFinite(const ViewState& view) {
    for (const Matrix3* m : {&view.viewMatrix, &view.inverseMatrix})
        for (const auto& row : m->m)
            for (float value : row)
                if (!IsFinite(value)) return false;
    return IsFinite(view.originX) && IsFinite(view.originY) && IsFinite(view.unitX) &&
           IsFinite(view.unitY) && IsFinite(view.viewDirection);
}

template <class List>
bool NoneMissing(const List& list) {
    for (const auto& entry : list)
        if (!entry) return false;
    return true;
}

bool ListsComplete(const Container& s) {
    return NoneMissing(s.points) && NoneMissing(s.lines) && NoneMissing(s.faces) &&
           NoneMissing(s.polyhedra) && NoneMissing(s.allShapes) && NoneMissing(s.others) &&
           NoneMissing(s.selectedPoints) && NoneMissing(s.selectedLines) &&
           NoneMissing(s.selectedFaces) && NoneMissing(s.selectedPolyhedra) &&
           NoneMissing(s.selectedOthers) && NoneMissing(s.hideButtons) &&
           NoneMissing(s.motionButtons) && NoneMissing(s.rotationButtons);
}

bool AnimatorsComplete(const Button& button) {
    for (const MovePtr& move : button.moves) {
        if (!move) return false;
        const bool slides = move->pointOnLine || (move->freePoint && move->guide);
        if (!slides || !IsFinite(move->origin) || !IsFinite(move->offset) ||
            !IsFinite(move->speed))
            return false;
    }
    for (const RotaterPtr& rotater : button.rotaters)
        if (!rotater || !rotater->axis || !NoneMissing(rotater->targets)) return false;
    return NoneMissing(button.shapes);
}

// What the object itself must hold besides its parts.
bool OwnMembersSound(Shape& shape) {
    if (auto* p = dynamic_cast<PointNormal*>(&shape))
        return p->coordinates && IsFinite(*p->coordinates);
    if (auto* p = dynamic_cast<PointOL*>(&shape)) return IsFinite(p->t) && IsFinite(p->step);
    if (auto* p = dynamic_cast<PointNP*>(&shape)) {
        for (const PointNP::Pair& pair : p->pairs)
            if (!IsFinite(pair.weight)) return false;
    } else if (auto* p = dynamic_cast<PointPNV*>(&shape)) {
        for (const PointPNV::Pair& pair : p->pairs)
            if (!IsFinite(pair.factor)) return false;
    } else if (auto* button = dynamic_cast<Button*>(&shape)) {
        return AnimatorsComplete(*button);
    }
    return true;
}

// Depth-first over the parts, without recursion: a file can chain objects
// as deeply as it likes.
bool ComputedFromItself(const std::vector<ShapePtr>& shapes) {
    enum class Mark { Open, Done };
    std::unordered_map<Shape*, Mark> marks;
    struct Frame {
        Shape* shape;
        std::vector<Shape*> parts;
        size_t next;
    };
    const auto partsOf = [](Shape* shape) {
        std::vector<Shape*> parts;
        ForEachPart(*shape, [&](const ShapePtr& part) { parts.push_back(part.get()); });
        return parts;
    };
    for (const ShapePtr& start : shapes) {
        if (marks.count(start.get())) continue;
        std::vector<Frame> stack{{start.get(), partsOf(start.get()), 0}};
        marks[start.get()] = Mark::Open;
        while (!stack.empty()) {
            Frame& top = stack.back();
            if (top.next == top.parts.size()) {
                marks[top.shape] = Mark::Done;
                stack.pop_back();
                continue;
            }
            Shape* part = top.parts[top.next++];
            const auto found = marks.find(part);
            if (found != marks.end()) {
                if (found->second == Mark::Open) return true;
                continue;
            }
            marks[part] = Mark::Open;
            stack.push_back({part, partsOf(part), 0});
        }
    }
    return false;
}

}  // namespace

bool IsSoundScene(const Container& scene, const LoadContext& context) {
    if (!IsFinite(context.view) || !ListsComplete(scene)) return false;
    for (const CoordinateRecord& record : context.registry)
        if (record && !IsFinite(*record)) return false;
    const std::vector<ShapePtr> shapes = ReachableShapes(scene);
    for (const ShapePtr& shape : shapes) {
        bool partsThere = true;
        ForEachPart(*shape, [&](const ShapePtr& part) { partsThere = partsThere && part; });
        if (!partsThere || !OwnMembersSound(*shape)) return false;
    }
    return !ComputedFromItself(shapes);
}
