// The round solid: its body from its points, its curves, drawing and picking.
// What it hides and what hides it is in RoundOcclusion.cpp.
#include "shapes/RoundSolid.h"

#include <algorithm>
#include <cmath>

#include "measure/WorldFigures.h"
#include "view/ExactProjection.h"

using roundsolid::Body;
using roundsolid::Built;
using roundsolid::Circle;
using roundsolid::Failure;
using roundsolid::Vec;

namespace {

constexpr double fullTurn = 6.28318530717958647693;
// A click this close to a curve, squared and in view units, picks it (as for segments).
constexpr double pickDistanceSquared = 0.001;
// Pieces of a full circle when picking: close enough to the curve at any size
// a click can tell apart.
constexpr int pickPieces = 256;

Built Undefined() {
    Built built;
    built.failure = Failure::Undefined;
    return built;
}

// Squared distance on the screen plane (view y, z) from p to the segment ab.
double ScreenDistanceSquared(const Vec& p, const Vec& a, const Vec& b) {
    const double dy = b.y - a.y, dz = b.z - a.z;
    const double length2 = dy * dy + dz * dz;
    // A segment seen end on has no length, so s stays 0 and the distance is taken to a. With a at
    // (0, 0), b at (4, 0) and p at (6, 1), s is 24 / 16 = 1.5, clamped to 1, and the result is 2 *
    // 2 + 1 * 1 = 5.
    double s = length2 > 0.0 ? ((p.y - a.y) * dy + (p.z - a.z) * dz) / length2 : 0.0;
    s = std::clamp(s, 0.0, 1.0);
    const double ey = p.y - (a.y + s * dy), ez = p.z - (a.z + s * dz);
    return ey * ey + ez * ez;
}

}  // namespace

std::atomic<int> RoundSolid::living{0};

// Runs from the centre to the radius point, not scaled to unit length. World x stands in when the
// points are too few (indices 0 and 2 need three), when one has no position, and for spheres
// around or inside something, which have no radius point.
Vec RoundSolid::StartDirection() const {
    const auto from = [&](std::size_t centre, std::size_t radius) {
        if (points.size() <= std::max(centre, radius)) return Vec{1.0, 0.0, 0.0, 0.0};
        const auto c = measure::WorldPosition(points[centre]);
        const auto r = measure::WorldPosition(points[radius]);
        return c && r ? *r - *c : Vec{1.0, 0.0, 0.0, 0.0};
    };
    switch (kind) {
        case RoundCylinder:
        case RoundCone:
        case RoundFrustum:
            return from(0, 2);
        case RoundSphere:
            return from(0, 1);
        default:
            return Vec{1.0, 0.0, 0.0, 0.0};
    }
}

// One point without a position fails the whole build. The rest are read by index, so their order
// in `points` decides which is centre, apex or radius point.
Built RoundSolid::Build() const {
    std::vector<Vec> at;
    for (const PointPtr& point : points) {
        const auto p = measure::WorldPosition(point);
        if (!p) return Undefined();
        at.push_back(*p);
    }
    // An exact match: a point too many is refused as well as one too few.
    const auto need = [&](std::size_t count) { return at.size() == count; };
    switch (kind) {
        case RoundCylinder:
            return need(3) ? roundsolid::Cylinder(at[0], at[1], at[2]) : Undefined();
        case RoundCone:
            return need(3) ? roundsolid::Cone(at[0], at[1], at[2]) : Undefined();
        case RoundFrustum:
            return need(4) ? roundsolid::Frustum(at[0], at[1], at[2], at[3]) : Undefined();
        case RoundSphere:
            return need(2) ? roundsolid::Sphere(at[0], at[1]) : Undefined();
        case RoundCircumsphere: {
            if (need(4)) return roundsolid::Circumsphere(at[0], at[1], at[2], at[3]);
            // Without four points the sphere must come from a polyhedron, and then no points may
            // be given: three points together with a solid are refused.
            if (!solid || !at.empty()) return Undefined();
            std::vector<Vec> vertices;
            for (const PointPtr& vertex : solid->vertices) {
                const auto p = measure::WorldPosition(vertex);
                if (!p) return Undefined();
                vertices.push_back(*p);
            }
            return roundsolid::CircumsphereOf(vertices);
        }
        case RoundInsphere: {
            if (!solid || !at.empty()) return Undefined();
            const auto faces = measure::WorldFacesOf(*solid);
            if (!faces) return Undefined();
            std::vector<std::vector<Vec>> corners;
            for (const measure::Polygon& face : *faces) corners.push_back(face.corners);
            return roundsolid::InsphereOf(corners);
        }
        default:
            return Undefined();
    }
}

// Works from the body passed in rather than the member, so it can serve a fresh result of Build;
// the start direction still comes from the current points.
Circle RoundSolid::BaseCircle(const Body& b) const { return b.BaseCircle(StartDirection()); }

// The other passes read what is set here, so this must run before them. On a failed build body and
// towardViewer keep their earlier values, which is why the other methods test exists before using
// them.
void RoundSolid::ComputePlane() {
    const Built built = Build();
    curves.clear();
    exists = built.failure == Failure::None;
    if (exists) {
        body = built.body;
        towardViewer = TowardViewer();
        const Circle base = BaseCircle(body);
        if (body.sphere) {
            curves.push_back(
                RoundCurve::Arc(roundsolid::SphereOutline(body, towardViewer), 0.0, fullTurn));
            curves.push_back(RoundCurve::Arc(base, 0.0, fullTurn));
        } else {
            const Circle top = body.TopCircle(StartDirection());
            curves.push_back(RoundCurve::Arc(base, 0.0, fullTurn));
            // With a top radius of 0, as at an apex, the circle would be a single point.
            if (body.topRadius > 0.0) curves.push_back(RoundCurve::Arc(top, 0.0, fullTurn));
            for (const roundsolid::Generator& g : roundsolid::OutlineGenerators(body, towardViewer))
                curves.push_back(RoundCurve::Straight(g.onBase, g.onTop));
        }
    }
    SetBounds();
}

void RoundSolid::SetBounds() {
    if (!exists) {
        // A box that no other box overlaps.
        boundsMin = Point3D(1.0f, 1.0f, 1.0f);
        boundsMax = Point3D(-1.0f, -1.0f, -1.0f);
        return;
    }
    double lo[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL}, hi[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    const auto take = [&](const Vec& centre, const Vec& spread) {
        const Vec c = WorldToView(centre);
        const double cs[3] = {c.x, c.y, c.z}, ss[3] = {spread.x, spread.y, spread.z};
        for (int i = 0; i < 3; ++i) {
            lo[i] = std::min(lo[i], cs[i] - ss[i]);
            hi[i] = std::max(hi[i], cs[i] + ss[i]);
        }
    };
    // A circle's extent along each view axis is the length of that axis's
    // part of its two radii.
    const auto circleSpread = [](const Circle& circle) {
        // The circle reaches furthest along an axis by the hypotenuse of the two radii's parts
        // there: parts of 3 and 4 give 5.
        const Vec u = WorldToView(circle.u), v = WorldToView(circle.v);
        return Vec{std::hypot(u.x, v.x), std::hypot(u.y, v.y), std::hypot(u.z, v.z), 0.0};
    };
    if (body.sphere) {
        // The three world axes at the length of the radius, with a fourth component of 0 because
        // they are directions and not places. The root of their summed squares along a view axis
        // is the sphere's reach there.
        const Vec r = WorldToView(Vec{body.baseRadius, 0.0, 0.0, 0.0});
        const Vec s = WorldToView(Vec{0.0, body.baseRadius, 0.0, 0.0});
        const Vec t = WorldToView(Vec{0.0, 0.0, body.baseRadius, 0.0});
        take(body.base, Vec{std::sqrt(r.x * r.x + s.x * s.x + t.x * t.x),
                            std::sqrt(r.y * r.y + s.y * s.y + t.y * t.y),
                            std::sqrt(r.z * r.z + s.z * s.z + t.z * t.z), 0.0});
    } else {
        const Circle base = BaseCircle(body);
        take(body.base, circleSpread(base));
        // The solid is spanned by its two end circles, so a box around both holds all of it.
        take(body.top, circleSpread(body.TopCircle(StartDirection())));
    }
    // Outward by a little more than float rounding.
    const double margin = 1e-6 * body.Size();
    // OccludeLine tests only the part of a segment over this box, so a side rounded inward could
    // leave a covered stretch undashed.
    boundsMin = Point3D(float(lo[0] - margin), float(lo[1] - margin), float(lo[2] - margin));
    boundsMax = Point3D(float(hi[0] + margin), float(hi[1] + margin), float(hi[2] + margin));
}

// HideCurvesBehind leaves the ranges alone when there is no occluder, so earlier ones must go
// first or they would stay dashed. The box needs no update, since ComputePlane has set it.
void RoundSolid::ResetHidden() {
    for (RoundCurve& curve : curves) curve.hidden.clear();
}

void RoundSolid::Draw(DC& dc, int selectionColour) {
    if (!visible || !exists) return;
    const int c = selected ? selectionColour : colour;
    for (const RoundCurve& curve : curves) DrawCurve(dc, curve, c);
}

// Only the drawn curves answer a click, their hidden stretches included; the surface between them
// does not. The selection type is ignored, and a hit selects the solid at once.
int RoundSolid::HitTest(Point3D p, int) {
    if (!visible || !exists || !CurvesHit(curves, p)) return 0;
    SetSelected(true);
    return 4;
}

bool CurvesHit(const std::vector<RoundCurve>& curves, const Point3D& p) {
    const Vec click{p.x, p.y, p.z, 1.0};
    for (const RoundCurve& curve : curves) {
        // A conic arc's pace varies: its pieces follow its image within a pixel.
        std::vector<double> at;
        if (curve.Rational()) {
            at = ConicBreaks(curve, curve.t0, curve.t1, 1.0, HUGE_VAL);
        } else {
            // Pieces go by the share of a full turn: a quarter circle gets 256 / 4 = 64. Rounding
            // up gives even a very short arc one piece.
            const int pieces =
                curve.straight ? 1 : int(std::ceil(pickPieces * (curve.t1 - curve.t0) / fullTurn));
            for (int i = 0; i <= pieces; ++i)
                at.push_back(curve.t0 + (curve.t1 - curve.t0) * i / pieces);
        }
        Vec previous = WorldToView(curve.At(at.front()));
        for (std::size_t i = 1; i < at.size(); ++i) {
            const Vec next = WorldToView(curve.At(at[i]));
            if (ScreenDistanceSquared(click, previous, next) < pickDistanceSquared) return true;
            previous = next;
        }
    }
    return false;
}

// The body and curves are not turned here; they follow when ComputePlane next runs.
int RoundSolid::RotateAbout(CLine& axis, int angleTenths) {
    // Free points turn; everything else follows its parents.
    for (const PointPtr& point : points)
        if (point) point->RotateAbout(axis, angleTenths);
    if (solid) solid->RotateAbout(axis, angleTenths);
    return 1;
}

// The six known kinds have fixed names, so a name given through SetName shows only for another
// kind.
std::string RoundSolid::GetName() {
    switch (kind) {
        case RoundCylinder:
            return "圆柱";
        case RoundCone:
            return "圆锥";
        case RoundFrustum:
            return "圆台";
        case RoundSphere:
            return "球";
        case RoundCircumsphere:
            return "外接球";
        case RoundInsphere:
            return "内切球";
        default:
            return name;
    }
}
