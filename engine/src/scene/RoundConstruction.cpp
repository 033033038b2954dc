// Making round solids from the selection, and saying why when it does not fit.
#include "scene/Container.h"

namespace {

using roundsolid::Failure;

// What each kind needs selected, in the order the points are taken.
const Refusal needs[] = {
    {"round.kind", "没有这种旋转体"},
    {"round.cylinder.selection", "圆柱：请依次选择三个点：底面圆心、上底面圆心、底面圆上的一点"},
    {"round.cone.selection", "圆锥：请依次选择三个点：底面圆心、顶点、底面圆上的一点"},
    {"round.frustum.selection",
     "圆台：请依次选择四个点：下底面圆心、上底面圆心、下底面圆上的一点、上底面圆上的一点"},
    {"round.sphere.selection", "球：请依次选择两个点：球心、球面上的一点"},
    {"round.circumsphere.selection", "外接球：请只选择不共面的四个点，或者只选择一个多面体"},
    {"round.insphere.selection", "内切球：请只选择一个多面体"},
};

// Gives the message for a failure reported by Build. Undefined shares the default branch, so a
// value without its own case still gets a text.
Refusal Why(Failure failure) {
    switch (failure) {
        case Failure::AxisTooShort:
            return {"round.axis.zero", "两个圆心（或圆心与顶点）重合，轴的长度为零"};
        case Failure::RadiusZero:
            return {"round.radius.zero", "半径为零：半径上的点在轴上（或与球心重合）"};
        case Failure::Coplanar:
            return {"round.points.coplanar", "四个点在同一个平面上，没有过这四点的球"};
        case Failure::NotOnOneSphere:
            return {"round.no.circumsphere", "这个多面体的顶点不在同一个球面上，没有外接球"};
        case Failure::NoInsphere:
            return {"round.no.insphere", "这个多面体没有与各个面都相切的内切球"};
        case Failure::Undefined:
        default:
            return {"round.point.undefined", "所选的点中有没有确定位置的点"};
    }
}

}  // namespace

// Works in the order selection, geometry, depth, and adds the solid to the scene only after all
// three pass. On a refusal the new solid is simply dropped.
bool Container::ConstructRound(int kind) {
    // `kind` indexes both tables below, so the range is checked before either is read. Entry 0 of
    // `needs` serves for every kind outside it.
    if (kind < RoundCylinder || kind > RoundInsphere) {
        lastRefusal = needs[0];
        return false;
    }
    RoundSolidPtr round(new RoundSolid);
    round->kind = kind;
    const bool onlyPoints = selectedPolyhedra.empty();
    const bool onlyPolyhedron = selectedPolyhedra.size() == 1 && selectedPoints.empty();
    // Indexed by kind like `needs`: a frustum reads 4, a sphere 2. The insphere's 0 is not read,
    // since that kind takes its own branch.
    const std::size_t pointsNeeded[] = {0, 3, 3, 4, 2, 4, 0};
    bool fits = false;
    // A circumsphere can come from one polyhedron or from four points. A polyhedron selected
    // together with points matches neither: this test fails, and onlyPoints is false in the last
    // branch.
    if (kind == RoundCircumsphere && onlyPolyhedron) {
        fits = true;
        round->solid = selectedPolyhedra.front();
    } else if (kind == RoundInsphere) {
        fits = onlyPolyhedron;
        if (fits) round->solid = selectedPolyhedra.front();
    } else {
        fits = onlyPoints && selectedPoints.size() == pointsNeeded[kind];
        // Copied in selection order, which gives each point its role. A wrong count is copied too,
        // but the solid is then discarded below.
        round->points.assign(selectedPoints.begin(), selectedPoints.end());
    }
    // A sphere around four points takes nothing else.
    if (kind == RoundCircumsphere && !round->solid)
        fits = fits && selectedLines.empty() && selectedFaces.empty() && selectedRounds.empty();
    if (!fits) {
        lastRefusal = needs[kind];
        return false;
    }
    const roundsolid::Built built = round->Build();
    if (built.failure != Failure::None) {
        lastRefusal = Why(built.failure);
        return false;
    }
    // No refusal is written at this place, unlike at the other exits.
    if (!AcceptDepth(*round)) return false;
    lastRefusal = Refusal{};
    AddRound(round, Novelty::JustMade);
    return true;
}
