// Checking a scene that is read or about to be saved.
#include "document/SceneCheck.h"

#include <cmath>

#include "GameApi.h"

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

// The largest world coordinate a read takes. The program places free points
// within MaximumCoordinate; turning a figure about an axis within that range
// takes them a few times as far at most, and older documents may lie a little
// further out. A hundred times that bound is far beyond all of them, and far
// below the coordinates at which a turn of the view, a turn about an axis or
// a motion's step would leave no finite float.
constexpr double MaximumReadCoordinate = 100.0 * MaximumCoordinate;

// Every view the program makes turns (or, the oblique one, shears) without
// stretching: no entry of its matrices is larger than 1 in size.
constexpr float MaximumMatrixEntry = 2.0f;

// A view the program could have made: finite, turning without stretching, at
// least one pixel per unit (a unit of 0 would take every window point to no
// place at all).
bool IsSound(const ViewState& view) {
    for (const Matrix3* m : {&view.viewMatrix, &view.inverseMatrix})
        for (const auto& row : m->m)
            for (float value : row)
                if (!(std::fabs(value) <= MaximumMatrixEntry)) return false;
    return IsFinite(view.originX) && IsFinite(view.originY) && view.unitX >= 1.0f &&
           view.unitY >= 1.0f && IsFinite(view.unitX) && IsFinite(view.unitY) &&
           IsFinite(view.viewDirection);
}

// A view position whose world coordinates lie within MaximumReadCoordinate.
bool WithinReach(const Point3D& p, const ViewState& view) {
    if (!IsFinite(p)) return false;
    for (const auto& row : view.inverseMatrix.m) {
        const double world = double(row[0]) * p.x + double(row[1]) * p.y + double(row[2]) * p.z;
        if (!(std::fabs(world) <= MaximumReadCoordinate)) return false;
    }
    return true;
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

bool AnimatorsComplete(const Button& button, const ViewState& view) {
    for (const MovePtr& move : button.moves) {
        if (!move) return false;
        const auto* round = dynamic_cast<const CircleMove*>(move.get());
        const auto* opening = dynamic_cast<const NetMove*>(move.get());
        const auto* unrolling = dynamic_cast<const RoundNetMove*>(move.get());
        const bool slides = move->pointOnLine || (move->freePoint && move->guide) ||
                            (round && round->pointOnCircle) || (opening && opening->net) ||
                            (unrolling && unrolling->net);
        // A step moves a free point by the speed from about its origin.
        if (!slides || !WithinReach(move->origin, view) || !IsFinite(move->offset) ||
            !(std::fabs(move->speed) <= MaximumReadCoordinate))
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

// A net's tree: one root, every face reaching it, and, when the base is a
// face of the solid, the base at the root. A tree made for faces the solid
// has made anew since (a cut piece rebuilt) leaves the net folded away
// (SolidNet::Fits), as the program itself leaves it.
bool NetSound(const SolidNet& net) {
    if (!IsFinite(net.opening) || net.opening < 0.0f || net.opening > 1.0f) return false;
    const int root = net.Root();
    if (!net.solid || !net.base || root < 0) return false;
    const int count = static_cast<int>(net.parents.size());
    int index = 0;
    for (const FacePtr& face : net.solid->faces) {
        if (face == net.base && index != root) return false;
        ++index;
    }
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
bool OwnMembersSound(Shape& shape, const ViewState& view) {
    if (auto* p = dynamic_cast<PointNormal*>(&shape))
        return p->coordinates && WithinReach(*p->coordinates, view);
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
        return AnimatorsComplete(*button, view);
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
    if (!IsSound(view) || !ListsComplete(scene)) return false;
    for (const CoordinateRecord& record : registry)
        if (record && !WithinReach(*record, view)) return false;
    for (const ShapePtr& shape : ReachableShapes(scene)) {
        if (!OwnMembersSound(*shape, view)) return false;
        // Every part there, no object its own part, none deeper than the limit.
        const int depth = DependencyDepth(*shape);
        if (depth == 0 || depth > MaximumDepth) return false;
    }
    return true;
}
