// Centre lines of the round solids on a drafting page.
#include "shapes/RoundCentreLines.h"

#include <algorithm>
#include <cmath>

#include "draw/DC.h"
#include "view/ExactProjection.h"

using roundsolid::Body;
using roundsolid::Vec;

namespace {

// How far a centre line reaches beyond the outline, as a part of the largest radius.
constexpr double Overshoot = 0.25;
// An axis whose image is shorter than this part of the radius is seen end-on.
constexpr double EndOn = 1e-9;

// A centre line between two view positions.
void CentreLine(DC& dc, const Vec& from, const Vec& to, int colour) {
    dc.MoveTo(float(from.x), float(from.y), float(from.z));
    dc.CentreLineTo(float(to.x), float(to.y), float(to.z), colour);
}

// The two centre lines of a circle seen face on, across and up the page
// (view y and z; x is the depth), each `reach` either side of the centre.
void Cross(DC& dc, const Vec& centre, double reach, int colour) {
    CentreLine(dc, centre - Vec{0, reach, 0, 0}, centre + Vec{0, reach, 0, 0}, colour);
    CentreLine(dc, centre - Vec{0, 0, reach, 0}, centre + Vec{0, 0, reach, 0}, colour);
}

}  // namespace

void DrawCentreLines(DC& dc, const Body& body, int colour) {
    const double radius = std::max(body.baseRadius, body.topRadius);
    const double overshoot = Overshoot * radius;
    if (body.sphere) {
        Cross(dc, WorldToView(body.base), radius + overshoot, colour);
        return;
    }
    const Vec axis = body.Axis();
    const Vec from = WorldToView(body.base - overshoot * axis);
    const Vec to = WorldToView(body.top + overshoot * axis);
    if (std::hypot(to.y - from.y, to.z - from.z) <= EndOn * radius) {
        Cross(dc, WorldToView(body.base), radius + overshoot, colour);
        return;
    }
    CentreLine(dc, from, to, colour);
}
