// Round solids in the hidden-line pass: which parts of segments lie behind
// one, and which parts of its own curves lie behind faces, solids and round
// solids (itself included: the far half of a base circle).
//
// A point is hidden when its ray toward the viewer runs through an occluder.
// For a round solid that is decided exactly, the ray against the quadric
// surfaces in world coordinates; for faces and solids by their planes in view
// coordinates, as their own hidden-line tests judge them. Along a segment or
// a curve the test is sampled every few pixels and each change is narrowed
// down by halving to a billionth of the parameter range, so every change
// between solid and dashed lies where the exact test changes.
#include <algorithm>
#include <cmath>

#include "math/BoundedCount.h"
#include "measure/WorldFigures.h"
#include "shapes/RoundSolid.h"
#include "view/ExactProjection.h"

using planemath::Dot4;
using planemath::ToVec;
using roundsolid::Vec;

namespace {

// Samples per pixel of a curve's or segment's image, and the bounds on their number.
constexpr double pixelsPerSample = 3.0;
constexpr int fewestSamples = 8;
constexpr int mostSamples = 4096;
// How well each change between solid and dashed is placed, as a share of the
// curve's parameter range: far below a pixel at any unit, because hidden
// ranges are kept while only the unit changes.
constexpr double changePrecision = 1e-9;
// How far, relative to the solid's size, a ray must run inside a round solid
// to count: points on its surface are not hidden by it.
constexpr double roundDepthTolerance = 1e-7;

int SampleCount(double pixels) {
    return BoundedCount(pixels / pixelsPerSample, fewestSamples, mostSamples);
}

// Behind the face's plane and, along the ray, inside its outline.
bool FaceHides(const Face& face, const Vec& view) {
    const double n = planemath::NormalLength(face.plane);
    const double a = face.plane.x;
    if (!(a > planemath::parallelCosine * n)) return false;
    const double u = -Dot4(ToVec(face.plane), Vec{view.x, view.y, view.z, 1.0}) / a;
    if (!(u > planemath::onPlaneDistance)) return false;
    return face.Contains(Point3D(float(view.x + u), float(view.y), float(view.z)));
}

// The ray runs through the convex solid for more than the plane tolerance.
bool PolyhedronHides(const Polyhedron& solid, const Vec& view) {
    if (solid.faces.empty()) return false;
    double lo = 0.0, hi = HUGE_VAL;
    const Vec q{view.x, view.y, view.z, 1.0};
    for (const FacePtr& face : solid.faces) {
        const double s = Dot4(ToVec(face->plane), q), a = face->plane.x;
        if (a > 0.0)
            hi = std::min(hi, -s / a);
        else if (a < 0.0)
            lo = std::max(lo, -s / a);
        else if (s > planemath::onPlaneDistance * planemath::NormalLength(face->plane))
            return false;
    }
    return hi - lo > planemath::onPlaneDistance;
}

// One occluder, its kind found once rather than at every sample.
struct PointOccluder {
    const RoundSolid* round = nullptr;
    const Face* face = nullptr;
    const Polyhedron* polyhedron = nullptr;

    bool Hides(const Vec& world, const Vec& view) const {
        if (round) return round->HidesWorldPoint(world);
        if (face) return FaceHides(*face, view);
        return PolyhedronHides(*polyhedron, view);
    }
};

std::vector<PointOccluder> Sorted(const std::vector<Shape*>& occluders) {
    std::vector<PointOccluder> sorted;
    for (Shape* shape : occluders) {
        PointOccluder o;
        if ((o.round = dynamic_cast<const RoundSolid*>(shape))) {
            if (!o.round->exists || !o.round->visible) continue;
        } else if ((o.face = dynamic_cast<const Face*>(shape))) {
            if (!o.face->visible) continue;
        } else if ((o.polyhedron = dynamic_cast<const Polyhedron*>(shape))) {
            if (!o.polyhedron->visible) continue;
        } else {
            continue;
        }
        sorted.push_back(o);
    }
    return sorted;
}

// The samples of a curve: every few pixels of its image; along a conic arc,
// whose pace varies, at the places that divide its image evenly enough.
std::vector<double> SampleParameters(const RoundCurve& curve) {
    if (!curve.Rational()) {
        const int n = SampleCount(curve.PixelSpeed() * (curve.t1 - curve.t0));
        std::vector<double> at(std::size_t(n) + 1);
        for (int i = 0; i <= n; ++i)
            at[i] = i == n ? curve.t1 : curve.t0 + (curve.t1 - curve.t0) * i / n;
        return at;
    }
    // As many samples as a circle of the same length would get.
    const double spacing = std::max(pixelsPerSample, ConicPixels(curve) / mostSamples);
    return ConicBreaks(curve, curve.t0, curve.t1, 0.25, spacing);
}

}  // namespace

bool RoundSolid::HidesWorldPoint(const Vec& q) const {
    if (!exists) return false;
    const auto through = roundsolid::LineThrough(body, q, towardViewer);
    return through && through->leave - std::max(through->enter, 0.0) >
                          roundDepthTolerance * body.Size();
}

void RoundSolid::HideCurves(const std::vector<Shape*>& occluders) {
    if (!visible || !exists) return;
    HideCurvesBehind(curves, occluders);
}

void HideCurvesBehind(std::vector<RoundCurve>& curves, const std::vector<Shape*>& occluders) {
    const std::vector<PointOccluder> sorted = Sorted(occluders);
    if (sorted.empty()) return;
    for (RoundCurve& curve : curves) {
        curve.hidden = HiddenStretchesAt(
            SampleParameters(curve), changePrecision * (curve.t1 - curve.t0), [&](double t) {
                const Vec world = curve.At(t);
                const Vec view = WorldToView(world);
                for (const PointOccluder& o : sorted)
                    if (o.Hides(world, view)) return true;
                return false;
            });
    }
}

int RoundSolid::OccludeLine(CLine& line) {
    if (!visible || !exists || !line.visible) return 0;
    const auto a = measure::WorldPosition(line.a);
    const auto b = measure::WorldPosition(line.b);
    if (!a || !b) return 0;
    const Vec va = WorldToView(*a), vb = WorldToView(*b);
    // Only the part of the segment over the solid's box on the screen can be hidden.
    double from = 0.0, to = 1.0;
    const double ends[2][2] = {{va.y, vb.y}, {va.z, vb.z}};
    const double box[2][2] = {{boundsMin.y, boundsMax.y}, {boundsMin.z, boundsMax.z}};
    for (int i = 0; i < 2; ++i) {
        const double p = ends[i][0], d = ends[i][1] - ends[i][0];
        if (d == 0.0) {
            if (p < box[i][0] || p > box[i][1]) return 0;
            continue;
        }
        double t0 = (box[i][0] - p) / d, t1 = (box[i][1] - p) / d;
        if (t0 > t1) std::swap(t0, t1);
        from = std::max(from, t0);
        to = std::min(to, t1);
    }
    if (!(from < to)) return 0;
    const PixelPoint step = ToPixelStep(vb - va);
    const double speed = std::hypot(step.x, step.y);
    const Vec d = *b - *a;
    int hid = 0;
    for (const HiddenRange& h : HiddenStretches(from, to, SampleCount(speed * (to - from)),
                                                changePrecision, [&](double t) {
                                                    return HidesWorldPoint(*a + t * d);
                                                })) {
        line.HideInterval(float(h.lo), float(h.hi));
        hid = 1;
    }
    return hid;
}
