// Shared by the hidden-line tests: the default view, builders for faces and
// solids from world points, and the sampled truth a hidden range is judged by.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "math/AngleTables.h"
#include "shapes/Face.h"
#include "shapes/PointNormal.h"
#include "shapes/Polyhedron.h"
#include "view/ViewState.h"

namespace hidden {

using Intervals = std::vector<std::pair<float, float>>;
using World = std::array<double, 3>;

// The view is process-wide: each test sets its own and puts the old one back.
class ViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = View();
        FillAngleTables();
        View() = ViewState();
    }
    void TearDown() override { View() = saved; }
    // The program's starting view, azimuth 195 and elevation 183.
    static void UseDefaultView() { SetViewAngles(195, 183); }

    ViewState saved;
};

inline PointPtr At(const World& w) {
    return PointPtr(new PointNormal(float(w[0]), float(w[1]), float(w[2]), 1.0f));
}

inline std::vector<PointPtr> AtAll(const std::vector<World>& ws) {
    std::vector<PointPtr> out;
    for (const World& w : ws) out.push_back(At(w));
    return out;
}

inline CLinePtr SegmentOf(PointPtr a, PointPtr b) {
    CLinePtr line(new CLine);
    line->SetEnds(a, b);
    return line;
}

inline FacePtr FaceOf(const std::vector<PointPtr>& points) {
    FacePtr face(new Face);
    for (const PointPtr& p : points) face->AddVertex(p);
    face->Build();
    return face;
}

inline PolyhedronPtr SolidOf(const std::vector<PointPtr>& points) {
    PolyhedronPtr solid(new Polyhedron);
    for (const PointPtr& p : points) solid->AddVertex(p);
    solid->Build();
    return solid;
}

// One frame's work for a single occluder and segment: planes, reset, occlusion.
inline Intervals HiddenBy(Shape& occluder, CLine& line) {
    occluder.ComputePlane();
    occluder.ResetHidden();
    line.ResetHidden();
    occluder.OccludeLine(line);
    Intervals out;
    for (const HiddenInterval& h : line.hidden) out.emplace_back(h.lo, h.hi);
    return out;
}

// The direction toward the viewer, in world coordinates.
inline World TowardViewer() {
    const Matrix3& m = View().inverseMatrix;
    return {m.m[0][0], m.m[1][0], m.m[2][0]};
}

inline World Sub(const World& a, const World& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
inline World Lerp(const World& a, const World& b, double t) {
    return {a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]), a[2] + t * (b[2] - a[2])};
}
inline double Dot(const World& a, const World& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
inline World Cross(const World& a, const World& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// Truth for a convex polygon given in order: the ray from p toward the viewer
// crosses the polygon's plane in front of p, inside the outline.
inline bool BehindPolygon(const std::vector<World>& polygon, const World& p) {
    const World v = TowardViewer();
    const World n = Cross(Sub(polygon[1], polygon[0]), Sub(polygon[2], polygon[0]));
    const double along = Dot(n, v);
    if (std::fabs(along) < 1e-12) return false;
    const double u = Dot(n, Sub(polygon[0], p)) / along;
    if (!(u > 1e-9)) return false;
    const World q = {p[0] + u * v[0], p[1] + u * v[1], p[2] + u * v[2]};
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const World& a = polygon[i];
        const World& b = polygon[(i + 1) % polygon.size()];
        if (Dot(Cross(Sub(b, a), Sub(q, a)), n) < -1e-12) return false;
    }
    return true;
}

// A convex solid as outward planes n . x <= c, from its faces (vertex triples
// taken from each face) and any point inside it.
struct Solid {
    std::vector<std::pair<World, double>> planes;
};

inline Solid SolidFromFaces(const std::vector<std::array<World, 3>>& faces, const World& inside) {
    Solid s;
    for (const auto& f : faces) {
        World n = Cross(Sub(f[1], f[0]), Sub(f[2], f[0]));
        double c = Dot(n, f[0]);
        if (Dot(n, inside) > c) {
            n = {-n[0], -n[1], -n[2]};
            c = -c;
        }
        s.planes.push_back({n, c});
    }
    return s;
}

// Truth for a convex solid: the ray from p toward the viewer runs through the
// solid's inside for some length.
inline bool BehindSolid(const Solid& solid, const World& p) {
    const World v = TowardViewer();
    double lo = 0.0, hi = HUGE_VAL;
    for (const auto& [n, c] : solid.planes) {
        const double along = Dot(n, v);
        const double room = c - Dot(n, p);
        if (std::fabs(along) < 1e-15) {
            if (room < 0.0) return false;
        } else if (along > 0.0) {
            hi = std::min(hi, room / along);
        } else {
            lo = std::max(lo, room / along);
        }
    }
    return hi - lo > 1e-9;
}

// How far (in t) the computed hidden ranges stray from the sampled truth: the
// largest distance from a sample where they disagree to the nearest place where
// the truth changes; 1 when they disagree with no change anywhere.
inline double WorstMiss(const Intervals& computed, const World& a, const World& b,
                        const std::function<bool(const World&)>& truth, int samples = 5000) {
    std::vector<char> hidden(samples + 1);
    std::vector<double> changes;
    for (int i = 0; i <= samples; ++i) {
        hidden[i] = truth(Lerp(a, b, double(i) / samples));
        if (i > 0 && hidden[i] != hidden[i - 1]) changes.push_back((i - 0.5) / samples);
    }
    double worst = 0.0;
    for (int i = 0; i <= samples; ++i) {
        const double t = double(i) / samples;
        bool shown = false;
        for (const auto& [lo, hi] : computed) shown = shown || (t >= lo && t <= hi);
        if (shown == bool(hidden[i])) continue;
        double nearest = 1.0;
        for (double c : changes) nearest = std::min(nearest, std::fabs(c - t));
        worst = std::max(worst, nearest);
    }
    return worst;
}

}  // namespace hidden
