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

// How many positions working out one object's position may take at most. A
// point computed from the same parent along several paths works that parent
// out once per path, so a short chain of such points can take longer than
// anyone waits; real figures stay far below this.
constexpr double MaximumEvaluations = 1e6;

// Whether the parts form no cycle and no object takes more than
// MaximumEvaluations to work out. Depth-first over the parts, without
// recursion: a file can chain objects as deeply as it likes.
bool DependenciesSound(const std::vector<ShapePtr>& shapes) {
    constexpr double Open = -1.0;  // being visited: met again, it is a cycle
    std::unordered_map<Shape*, double> evaluations;
    struct Frame {
        Shape* shape;
        std::vector<Shape*> parts;
        size_t next;
    };
    const auto frameFor = [](Shape* shape) {
        Frame frame{shape, {}, 0};
        ForEachPart(*shape, [&](const ShapePtr& part) { frame.parts.push_back(part.get()); });
        return frame;
    };
    for (const ShapePtr& start : shapes) {
        if (evaluations.count(start.get())) continue;
        std::vector<Frame> stack{frameFor(start.get())};
        evaluations[start.get()] = Open;
        while (!stack.empty()) {
            Frame& top = stack.back();
            if (top.next == top.parts.size()) {
                double total = 1.0;
                for (Shape* part : top.parts) total += evaluations[part];
                if (total > MaximumEvaluations) return false;
                evaluations[top.shape] = total;
                stack.pop_back();
                continue;
            }
            Shape* part = top.parts[top.next++];
            const auto found = evaluations.find(part);
            if (found != evaluations.end()) {
                if (found->second == Open) return false;
                continue;
            }
            evaluations[part] = Open;
            stack.push_back(frameFor(part));
        }
    }
    return true;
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
    return DependenciesSound(shapes);
}
