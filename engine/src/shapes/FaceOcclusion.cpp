// The face as an occluder: which parameter range of a segment lies behind it.
//
// A point of the segment is hidden when it lies behind the face's plane and its
// screen projection falls inside the face. Both sets are intervals of the
// segment's parameter t, so the hidden part is one interval, found from the
// endpoints, the point where the segment pierces the plane, and the points
// where its projection crosses the face's outline behind the face.
//
// Segments very often end exactly on a face's plane or outline (edges of
// solids, segments between vertices), so every sign test carries a tolerance
// consistent with the plane tests (1e-4) and the outline tests (1e-5); exact
// arithmetic is what those tolerances stand in for.
//
// The outline is judged by the edge planes that ComputePlane left. Nothing but
// the segment is written, so one face can hide segments on several threads.
#include <algorithm>
#include <cmath>

#include "shapes/Face.h"
#include "shapes/PlaneMath.h"

using planemath::Det3;
using planemath::Dot4;
using planemath::Length3;
using planemath::ToVec;
using planemath::Vec;

namespace {

// The segment under test: its first end, its direction, and how far (as a
// parameter) the outline tolerance reaches along it.
struct Segment {
    Vec a;
    Vec d;
    double tTolerance;
};

enum class Ignore { None, AtStart, AtEnd };

// Where the segment's screen projection crosses the edge's while the edge lies
// nearer the viewer than the segment: solves t*d + u*X - s*dE = E - A with
// X = (1, 0, 0). `ignore` drops a crossing at an end of the segment that lies on
// the face's plane: there the segment meets the outline itself, not behind it.
bool EdgeCrossing(const CLine& edge, const Segment& seg, Ignore ignore, double& t) {
    if (!edge.a || !edge.b) return false;
    const Vec e = ToVec(edge.a->GetPosition());
    const Vec minusDe = e - ToVec(edge.b->GetPosition());
    const Vec x{1.0, 0.0, 0.0, 0.0};
    const double det = Det3(seg.d, x, minusDe);
    if (std::fabs(det) < 1e-6) return false;
    const Vec r = e - seg.a;
    const double tc = Det3(r, x, minusDe) / det;
    const double u = Det3(seg.d, r, minusDe) / det;
    const double s = Det3(seg.d, x, r) / det;
    const double sTolerance = planemath::onOutlineDistance / Length3(minusDe);
    if (tc < -seg.tTolerance || tc > 1.0 + seg.tTolerance) return false;
    if (s < -sTolerance || s > 1.0 + sTolerance) return false;
    if (!(u > planemath::onPlaneDistance)) return false;
    if (ignore == Ignore::AtStart && tc <= seg.tTolerance) return false;
    if (ignore == Ignore::AtEnd && tc >= 1.0 - seg.tTolerance) return false;
    t = std::clamp(tc, 0.0, 1.0);
    return true;
}

bool FirstCrossing(const Face& face, const Segment& seg, Ignore ignore, double& t) {
    for (const CLinePtr& edge : face.edges)
        if (EdgeCrossing(*edge, seg, ignore, t)) return true;
    return false;
}

}  // namespace

int Face::OccludeLine(CLine& line) {
    if (!line.a || !line.b) return 0;
    const Point3D pa = line.a->GetPosition();
    const Point3D pb = line.b->GetPosition();
    Segment seg{ToVec(pa), ToVec(pb) - ToVec(pa), 0.0};
    const double length = Length3(seg.d);
    seg.tTolerance = length > 0.0 ? planemath::onOutlineDistance / length : 0.0;

    const Vec pl = ToVec(plane);
    // Plane values are scaled by the normal's length; so is their tolerance.
    const double onPlane = planemath::onPlaneDistance * planemath::NormalLength(plane);
    const double sA = Dot4(pl, seg.a);
    const double sB = Dot4(pl, ToVec(pb));
    const auto hide = [&line](double lo, double hi) {
        line.HideInterval(float(lo), float(hi));
        return 1;
    };

    // Nothing of the segment is behind the plane.
    if (sA >= -onPlane && sB >= -onPlane) return 0;

    const bool inA = Contains(pa);
    const bool inB = Contains(pb);
    double tmin = 1.0, tmax = 0.0;
    if (sA < -onPlane && inA) tmin = 0.0;
    if (sB < -onPlane && inB) tmax = 1.0;

    double t = 0.0;
    // A on the plane inside the face, B behind: hidden from A to where B's side leaves the face.
    if (std::fabs(sA) < onPlane && inA && sB < -onPlane) {
        if (inB) {
            tmin = 0.0;
        } else if (FirstCrossing(*this, seg, Ignore::AtStart, t)) {
            tmax = std::max(tmax, t);
            if (tmax <= 0.0) return 0;
            return hide(0.0, tmax);
        }
    }
    // The same with the ends exchanged.
    if (std::fabs(sB) < onPlane && inB && sA < -onPlane) {
        if (inA) {
            tmax = 1.0;
        } else if (FirstCrossing(*this, seg, Ignore::AtEnd, t)) {
            tmin = std::min(tmin, t);
            if (tmin >= 1.0) return 0;
            return hide(tmin, 1.0);
        }
    }
    if (tmax > tmin) return hide(tmin, tmax);

    // The segment may pierce the face.
    const double denom = -Dot4(pl, seg.d);
    if (std::fabs(denom) > 1e-5) {
        const double tp = sA / denom;
        if (tp >= -seg.tTolerance && tp <= 1.0 + seg.tTolerance) {
            const double tc = std::clamp(tp, 0.0, 1.0);
            const Vec pierce = seg.a + tc * seg.d;
            if (Contains(
                    Point3D(float(pierce.x), float(pierce.y), float(pierce.z), float(pierce.w)))) {
                tmin = std::min(tmin, tc);
                tmax = std::max(tmax, tc);
                if (tmax > tmin) return hide(tmin, tmax);
                if (!FirstCrossing(*this, seg, Ignore::None, t)) return 0;
                tmin = std::min(tmin, t);
                tmax = std::max(tmax, t);
                return tmax > tmin ? hide(tmin, tmax) : 0;
            }
        }
    }

    // Passing behind the face: between the crossings of its outline.
    for (const CLinePtr& edge : edges) {
        if (!EdgeCrossing(*edge, seg, Ignore::None, t)) continue;
        tmin = std::min(tmin, t);
        tmax = std::max(tmax, t);
        if (tmax > tmin) return hide(tmin, tmax);
    }
    return 0;
}
