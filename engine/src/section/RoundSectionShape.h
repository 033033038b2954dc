// The section of a round solid by a plane, worked out exactly in world
// coordinates: its outline as curves in order around it, its area and its
// perimeter. No scene objects: the body and the plane go in, numbers come out.
//
// A sphere gives a circle. A cylinder, cone or frustum gives the part of a
// conic inside the solid, with a chord wherever the plane cuts a base: its
// lateral points are taken generator by generator, B(φ) on the base circle
// to T(φ) on the top circle, where the plane divides the generator, which
// makes them one rational function of cos φ and sin φ (an ellipse of the
// cylinder is then a plain one). A plane through the apex (for a frustum the
// apex its sides point to, for a cylinder one along its axis) meets the side
// along whole generators and gives a triangle or a trapezium.
#pragma once

#include <optional>
#include <vector>

#include "shapes/RoundBody.h"
#include "shapes/RoundCurve.h"

namespace roundsection {

struct Section {
    // The outline in order around it, each curve continuing where the last ended.
    std::vector<RoundCurve> curves;
    double area = 0.0;
    double perimeter = 0.0;
};

// The section of `body` by the plane through `origin` across the unit
// `normal`; nothing when the plane misses the solid or only touches it
// (within a millionth of the solid's size), unless it holds a whole base.
std::optional<Section> SectionOf(const roundsolid::Body& body, const roundsolid::Vec& origin,
                                 const roundsolid::Vec& normal);

}  // namespace roundsection
