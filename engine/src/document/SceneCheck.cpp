// Checking a scene that is read or about to be saved.
#include "document/SceneCheck.h"

#include <cmath>

#include "net/RoundNet.h"
#include "net/SolidNet.h"
#include "scene/DependencyDepth.h"
#include "scene/SceneLinks.h"
#include "section/CutPiece.h"
#include "section/RoundSection.h"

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
           NoneMissing(s.selectedOthers) && NoneMissing(s.hideButtons) && NoneMissing(s.rounds) &&
           NoneMissing(s.selectedRounds) && NoneMissing(s.motionButtons) &&
           NoneMissing(s.rotationButtons);
}

bool AnimatorsComplete(const Button& button) {
    for (const MovePtr& move : button.moves) {
        if (!move) return false;
        const auto* round = dynamic_cast<const CircleMove*>(move.get());
        const auto* opening = dynamic_cast<const NetMove*>(move.get());
        const auto* unrolling = dynamic_cast<const RoundNetMove*>(move.get());
        const bool slides = move->pointOnLine || (move->freePoint && move->guide) ||
                            (round && round->pointOnCircle) || (opening && opening->net) ||
                            (unrolling && unrolling->net);
        if (!slides || !IsFinite(move->origin) || !IsFinite(move->offset) || !IsFinite(move->speed))
            return false;
    }
    for (const RotaterPtr& rotater : button.rotaters)
        if (!rotater || !rotater->axis || !NoneMissing(rotater->targets)) return false;
    return NoneMissing(button.shapes);
}

// A kind the program makes, with the points or polyhedron that kind is made
// from. Radii are not stored: they follow from the points, and a solid whose
// points give none is kept and not drawn, as the program itself can leave it.
bool RoundSound(const RoundSolid& round) {
    const std::size_t n = round.points.size();
    switch (round.kind) {
        case RoundCylinder:
        case RoundCone:
            return n == 3 && !round.solid;
        case RoundFrustum:
            return n == 4 && !round.solid;
        case RoundSphere:
            return n == 2 && !round.solid;
        case RoundCircumsphere:
            return (n == 4 && !round.solid) || (n == 0 && round.solid);
        case RoundInsphere:
            return n == 0 && round.solid;
        default:
            return false;
    }
}

// A net's tree: one parent per face of its solid, the base its root, and
// every face reaching the base.
bool NetSound(const SolidNet& net) {
    if (!IsFinite(net.opening) || net.opening < 0.0f || net.opening > 1.0f) return false;
    if (!net.solid || !net.base || net.parents.size() != net.solid->faces.size()) return false;
    const int count = static_cast<int>(net.parents.size());
    int root = -1, index = 0;
    for (const FacePtr& face : net.solid->faces) {
        if (face == net.base) root = index;
        ++index;
    }
    if (root < 0 || net.parents[root] != -1) return false;
    for (int face = 0; face < count; ++face) {
        int steps = 0;
        for (int g = face; g != root; g = net.parents[g])
            if (net.parents[g] < 0 || net.parents[g] >= count || ++steps > count) return false;
    }
    return true;
}

// A round net unrolls a cylinder, cone or frustum to an opening within 0…1.
bool RoundNetSound(const RoundNet& net) {
    return net.round && HasRoundNet(net.round->kind) && IsFinite(net.opening) &&
           net.opening >= 0.0f && net.opening <= 1.0f;
}

// What the object itself must hold besides its parts.
bool OwnMembersSound(Shape& shape) {
    if (auto* p = dynamic_cast<PointNormal*>(&shape))
        return p->coordinates && IsFinite(*p->coordinates);
    if (auto* p = dynamic_cast<PointOL*>(&shape)) return IsFinite(p->t) && IsFinite(p->step);
    if (auto* p = dynamic_cast<PointOnCircle*>(&shape))
        return IsFinite(p->angle) && IsFinite(p->step);
    if (auto* round = dynamic_cast<RoundSolid*>(&shape)) return RoundSound(*round);
    if (auto* p = dynamic_cast<PointNP*>(&shape)) {
        for (const PointNP::Pair& pair : p->pairs)
            if (!IsFinite(pair.weight)) return false;
    } else if (auto* p = dynamic_cast<PointPNV*>(&shape)) {
        for (const PointPNV::Pair& pair : p->pairs)
            if (!IsFinite(pair.factor)) return false;
    } else if (auto* button = dynamic_cast<Button*>(&shape)) {
        return AnimatorsComplete(*button);
    } else if (auto* section = dynamic_cast<RoundSection*>(&shape)) {
        // Its outline is worked out from its solid and points, never held.
        return section->vertices.empty() && section->edges.empty() &&
               section->centroid.points.empty();
    } else if (auto* piece = dynamic_cast<CutPiece*>(&shape)) {
        return piece->side == 1 || piece->side == -1;
    } else if (auto* net = dynamic_cast<SolidNet*>(&shape)) {
        return NetSound(*net);
    } else if (auto* net = dynamic_cast<RoundNet*>(&shape)) {
        return RoundNetSound(*net);
    } else if (auto* p = dynamic_cast<NetPoint*>(&shape)) {
        return p->net && p->face >= 0 && static_cast<std::size_t>(p->face) < p->net->parents.size();
    }
    return true;
}

}  // namespace

bool IsSoundScene(const Container& scene, const CCoordinatePtr& axes, const ViewState& view,
                  const std::list<CoordinateRecord>& registry) {
    // The engine draws the axes it holds and the scene lists; after a read
    // they must be one object, or the engine would draw axes nobody checked.
    if (axes != scene.coordinateFrame) return false;
    if (!IsFinite(view) || !ListsComplete(scene)) return false;
    for (const CoordinateRecord& record : registry)
        if (record && !IsFinite(*record)) return false;
    for (const ShapePtr& shape : ReachableShapes(scene)) {
        if (!OwnMembersSound(*shape)) return false;
        // Every part there, no object its own part, none deeper than the limit.
        const int depth = DependencyDepth(*shape);
        if (depth == 0 || depth > MaximumDepth) return false;
    }
    return true;
}
