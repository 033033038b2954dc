/*
 * Keeps the outline in which a plane cuts a round solid, and draws and picks it by its curves.
 * Refit takes the curves from Current, or empties them when there is no section, and then renews
 * the bounding box. HideCurves, Draw and HitTest work on that stored result and do nothing while
 * exists is false. Since Refit replaces the curves, their hidden parts have to be worked out after
 * it.
 */
#include "section/RoundSection.h"

#include <algorithm>
#include <cmath>

#include "math/BoundedCount.h"
#include "measure/WorldFigures.h"
#include "section/CuttingPlane.h"
#include "view/ExactProjection.h"
#include "view/ViewState.h"

using roundsolid::Vec;

std::optional<roundsection::Section> RoundSection::Current() const {
    if (!solid) return std::nullopt;
    // The plane has to be in the same coordinates as the solid's body, so the points' world
    // positions are used; SetBounds changes to view coordinates later.
    const auto p1 = measure::WorldPosition(plane1);
    const auto p2 = measure::WorldPosition(plane2);
    const auto p3 = measure::WorldPosition(plane3);
    if (!p1 || !p2 || !p3) return std::nullopt;
    const CuttingPlane plane(*p1, *p2, *p3);
    if (!plane.Valid()) return std::nullopt;
    // The body is built anew on each call, and a failed build counts as no section.
    const roundsolid::Built built = solid->Build();
    if (built.failure != roundsolid::Failure::None) return std::nullopt;
    return roundsection::SectionOf(built.body, plane.Origin(), plane.UnitNormal());
}

bool RoundSection::Refit() {
    std::optional<roundsection::Section> section = Current();
    exists = section.has_value();
    curves = exists ? std::move(section->curves) : std::vector<RoundCurve>{};
    SetBounds();
    return exists;
}

void RoundSection::SetBounds() {
    if (!exists) {
        // A box that no other box overlaps.
        boundsMin = Point3D(1.0f, 1.0f, 1.0f);
        boundsMax = Point3D(-1.0f, -1.0f, -1.0f);
        return;
    }
    // The curves' images through points a pixel apart at most (at most
    // mostCurvePieces of them), widened by a pixel and by a little more than
    // float rounding.
    double lo[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL}, hi[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    // Starting at 1 keeps the rounding part of the margin from falling below 1e-6.
    double size = 1.0;
    for (const RoundCurve& curve : curves) {
        std::vector<double> at;
        if (curve.Rational()) {
            // The last argument stays 1 until ConicPixels exceeds mostCurvePieces, then grows in
            // proportion: twice as many pixels give 2.
            at = ConicBreaks(curve, curve.t0, curve.t1, 0.25,
                             std::max(1.0, ConicPixels(curve) / mostCurvePieces));
        } else {
            const int n = curve.straight ? 1
                                         : BoundedCount(curve.PixelSpeed() * (curve.t1 - curve.t0),
                                                        64, mostCurvePieces);
            // Both ends are included, so n pieces give n + 1 values; a straight curve gives just
            // t0 and t1.
            for (int i = 0; i <= n; ++i) at.push_back(curve.t0 + (curve.t1 - curve.t0) * i / n);
        }
        for (double t : at) {
            const Vec v = WorldToView(curve.At(t));
            const double c[3] = {v.x, v.y, v.z};
            for (int i = 0; i < 3; ++i) {
                lo[i] = std::min(lo[i], c[i]);
                hi[i] = std::max(hi[i], c[i]);
                size = std::max(size, std::fabs(c[i]));
            }
        }
    }
    const ViewState& view = View();
    // A pixel's size in view units, taken from the smaller unit because a pixel is larger there:
    // units of 200 and 100 give 1 / 100 = 0.01. The floor of 1 keeps the divisor from being zero.
    const double pixel = 1.0 / std::max(1.0, double(std::min(view.unitX, view.unitY)));
    const double margin = pixel + 1e-6 * size;
    boundsMin = Point3D(float(lo[0] - margin), float(lo[1] - margin), float(lo[2] - margin));
    boundsMax = Point3D(float(hi[0] + margin), float(hi[1] + margin), float(hi[2] + margin));
}

void RoundSection::HideCurves(const std::vector<Shape*>& occluders) {
    if (!visible || !exists) return;
    HideCurvesBehind(curves, occluders);
}

void RoundSection::Update() {}

void RoundSection::ComputePlane() {
    plane = Point3D(0.0f, 0.0f, 0.0f, 0.0f);
    edgePlanes.clear();
}

void RoundSection::ResetHidden() {
    // Only the hidden parts are emptied; the curves themselves stay until the next Refit.
    for (RoundCurve& curve : curves) curve.hidden.clear();
}

int RoundSection::OccludeBy(Shape&) { return 0; }

int RoundSection::OccludeLine(CLine&) { return 0; }

void RoundSection::Draw(DC& dc, int selectionColour) {
    if (!visible || !exists) return;
    const int c = selected ? selectionColour : colour;
    for (const RoundCurve& curve : curves) DrawCurve(dc, curve, c);
}

int RoundSection::HitTest(Point3D p, int selectionType) {
    // The simple conditions come first, so the curves are tested only when a hit could count. A
    // hit also selects the section, and the value returned is at least 3, so it cannot be confused
    // with the 0 of a miss.
    if (!visible || !exists || selectionType < 3 || !CurvesHit(curves, p)) return 0;
    SetSelected(true);
    return selectionType;
}
