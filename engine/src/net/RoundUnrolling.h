// The net of a cylinder, cone or frustum at an opening between folded (0:
// the net is the solid's surface) and flat (1), in world coordinates.
//
// The lateral surface is cut along the generator opposite the one through
// the base circle's parameter 0 (the stay generator, which keeps its place)
// and rolled ever more loosely about it: at every opening the sheet is a
// cone (a cylinder for a cylinder) through the stay generator, touching the
// solid along it, with the same slant and the same base arc length, so no
// length of the sheet changes. Its base arc has the curvature
// ((1 - t) + t |k|) / r0, where k = (r0 - r1) / slant is the sine of the
// solid's half apex angle: r0 / (1 - t) for a cylinder, and for a cone or a
// frustum a radius that grows from r0 to the distance of the base circle
// from the apex, where the cone has opened to the plane touching the solid
// along the stay generator. The base disc turns about the base circle's
// tangent at the foot of the stay generator and the top disc about the top
// circle's tangent at its head, each into that plane beyond the sheet's edge.
#pragma once

#include <vector>

#include "shapes/RoundBody.h"
#include "shapes/RoundCurve.h"

namespace roundnet {

using roundsolid::Vec;

struct Unrolling {
    // Where the sheet's point `distance` along its generator from the base
    // edge (0 to the slant) and `arc` along the base edge from the stay
    // generator (-pi r0 to pi r0) lies.
    Vec SheetPoint(double distance, double arc) const;
    // What the net is drawn with: the sheet's base and top edges (no top edge
    // for a cone), its two cut edges, the base disc and the top disc.
    std::vector<RoundCurve> Curves() const;

    double baseRadius = 0.0;
    double topRadius = 0.0;
    double slant = 0.0;
    // The foot of the stay generator, its unit direction toward the top and
    // the base circle's unit tangent there.
    Vec foot, along, tangent;
    // The sheet's base edge: its curvature and the sine and cosine of the
    // rolled cone's half apex angle.
    double curvature = 0.0;
    double sine = 0.0;
    double cosine = 1.0;
    // The rolled cone's unit axis and the base edge's unit radius at the foot.
    Vec axis, radius;
    // The discs as they have turned; a cone's top disc has radius 0.
    roundsolid::Circle baseDisc, topDisc;
};

// The net of `body` (not a sphere) cut as described above, with the stay
// generator through the base circle's parameter 0, at `opening` (0 to 1).
Unrolling Unroll(const roundsolid::Body& body, const roundsolid::Circle& baseCircle, double opening);

}  // namespace roundnet
