// How round solids are drawn, measured against the true curves: the textbook
// cylinder, cone, frustum and sphere, a segment behind the cylinder and a
// face in front of the sphere, in the first view, a turned view and the
// oblique view, at 100 and 20,000 pixels per unit.
//
// The truth is worked out here on its own terms: circles in world
// coordinates taken through the view matrix, the sphere's outline as the
// screen points whose ray passes the centre at the radius, and hidden points
// by marching along the ray toward the viewer through simple inside tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "GameFixture.h"
#include "ICurveRendox.h"
#include "RecordingSurface.h"
#include "RoundTruth.h"

namespace {

using namespace roundtruth;

constexpr double pi = 3.14159265358979323846;

const Solid cylinder{{0, 0, 0}, {0, 0, 2}, 1.0, 1.0, false};
const Solid cone{{0, 3, 0}, {0, 3, 2.5}, 1.0, 0.0, false};
const Solid frustum{{0, -3, 0}, {0, -3, 2}, 1.2, 0.6, false};
const Solid sphere{{3, 0, 1}, {3, 0, 1}, 1.0, 0.0, true};
const Solid solids[] = {cylinder, cone, frustum, sphere};
// The square face in front of the sphere, at world x = 4.5.
constexpr double faceX = 4.5, faceHalf = 0.5, faceZ = 1.0;

// The distance on the screen from p to the image of the horizontal circle.
double DistanceToCircle(P2 p, W centre, double r, double scale) {
    const auto at = [&](double t) {
        return Screen(centre + W{r * std::cos(t), r * std::sin(t), 0.0}, scale);
    };
    double best = 0.0, bestD = HUGE_VAL;
    for (int i = 0; i < 2048; ++i) {
        const double t = 2 * pi * i / 2048, d = Distance(p, at(t));
        if (d < bestD) bestD = d, best = t;
    }
    double lo = best - 2 * pi / 2048, hi = best + 2 * pi / 2048;
    for (int i = 0; i < 100; ++i) {
        const double a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
        (Distance(p, at(a)) < Distance(p, at(b)) ? hi : lo) = (Distance(p, at(a)) < Distance(p, at(b)) ? b : a);
    }
    return Distance(p, at(0.5 * (lo + hi)));
}

// The distance along the screen ray from the sphere's image centre to where
// the ray toward the viewer from that screen point grazes the sphere.
double DistanceToSphereOutline(P2 p, const Solid& s, double scale) {
    const P2 c = Screen(s.base, scale);
    const W w = TowardViewerTruth();
    // The world point in the plane through the centre across w that lands on q.
    const auto graze = [&](P2 q) {
        // Screen is affine in world: solve for the point c + a*e1 + b*e2 with
        // e1, e2 across w that maps to q, by the two screen columns.
        W e1{1, 0, 0};
        if (std::fabs(Dot(e1, w)) > 0.9) e1 = {0, 1, 0};
        e1 = e1 - Dot(e1, w) * w;
        e1 = (1.0 / Norm(e1)) * e1;
        const W e2{w.y * e1.z - w.z * e1.y, w.z * e1.x - w.x * e1.z, w.x * e1.y - w.y * e1.x};
        const P2 s1 = Screen(s.base + e1, scale), s2 = Screen(s.base + e2, scale);
        const double ax = s1.x - c.x, ay = s1.y - c.y, bx = s2.x - c.x, by = s2.y - c.y;
        const double det = ax * by - bx * ay;
        const double u = ((q.x - c.x) * by - bx * (q.y - c.y)) / det;
        const double v = (ax * (q.y - c.y) - (q.x - c.x) * ay) / det;
        return Norm(u * e1 + v * e2) - s.r0;
    };
    const double length = Distance(p, c);
    if (length == 0.0) return HUGE_VAL;
    const P2 dir{(p.x - c.x) / length, (p.y - c.y) / length};
    double lo = 0.0, hi = 4.0 * length + 1.0;
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        (graze({c.x + mid * dir.x, c.y + mid * dir.y}) < 0.0 ? lo : hi) = mid;
    }
    return std::fabs(length - lo);
}

// The smallest distance to any curve the solids are drawn with.
double DistanceToTrueCurves(P2 p, double scale) {
    double best = HUGE_VAL;
    for (const Solid& s : solids)
        for (const auto& circle : s.Circles())
            best = std::min(best, DistanceToCircle(p, circle.first, circle.second, scale));
    return std::min(best, DistanceToSphereOutline(p, sphere, scale));
}

// Hidden by marching toward the viewer through the solids and the face.
bool TrulyHidden(W q) {
    const W w = TowardViewerTruth();
    if (w.x > 0.0) {
        const double u = (faceX - q.x) / w.x;
        const W hit = q + u * w;
        if (u > 1e-3 && std::fabs(hit.y) < faceHalf && std::fabs(hit.z - faceZ) < faceHalf)
            return true;
    }
    return MarchedHidden(q, {std::begin(solids), std::end(solids)});
}

struct ViewCase {
    const char* name;
    std::function<void()> set;
};

const ViewCase views[] = {
    {"first view", [] { GetGame().SetView(195, 183, 0); }},
    {"turned view", [] { GetGame().SetView(700, 250, 0); }},
    {"oblique view", [] { GetGame().SetObliqueView(); }},
};

class RoundDrawingTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        GameApi& g = GetGame();
        g.SetCDTShow(0);
        const auto make = [&](int kind, std::initializer_list<W> points) {
            g.ClearSelected();
            for (const W& p : points) g.CreatePN(float(p.x), float(p.y), float(p.z), "");
            ASSERT_EQ(g.ConstructRound(kind), 1);
        };
        make(RoundCylinder, {{0, 0, 0}, {0, 0, 2}, {1, 0, 0}});
        make(RoundCone, {{0, 3, 0}, {0, 3, 2.5}, {1, 3, 0}});
        make(RoundFrustum, {{0, -3, 0}, {0, -3, 2}, {1.2, -3, 0}, {0.6, -3, 2}});
        make(RoundSphere, {{3, 0, 1}, {3, 0, 2}});
        g.ClearSelected();
        g.CreatePN(-2, -2, 1, "");
        g.CreatePN(-2, 2, 1, "");
        g.ConstructLine();
        g.ClearSelected();
        g.CreatePN(float(faceX), -0.5f, 0.5f, "");
        g.CreatePN(float(faceX), 0.5f, 0.5f, "");
        g.CreatePN(float(faceX), 0.5f, 1.5f, "");
        g.CreatePN(float(faceX), -0.5f, 1.5f, "");
        g.ConstructFace();
        g.ClearSelected();
    }
    void TearDown() override {
        GetGame().SetUnit(100, 100);
        GetGame().SetCDTShow(1);
    }
};

TEST_F(RoundDrawingTest, BezierCurvesLieOnTheTrueCurves) {
    for (const ViewCase& view : views) {
        for (int unit : {100, 20000}) {
            SCOPED_TRACE(std::string(view.name) + " at " + std::to_string(unit));
            view.set();
            GetGame().SetUnit(unit, unit);
            CurveRecorder recorder;
            ASSERT_EQ(GetGame().DrawInto(&recorder, Width / 2, Height / 2, 1), 1);
            ASSERT_FALSE(recorder.runs.empty());
            double worst = 0.0;
            for (const auto& run : recorder.runs)
                for (std::size_t i = 0; i + 8 <= run.xy.size(); i += 6)
                    for (double t : {0.1, 0.25, 0.5, 0.75, 0.9})
                        worst = std::max(worst, DistanceToTrueCurves(BezierAt(&run.xy[i], t), 1.0));
            EXPECT_LT(worst, 0.01);
        }
    }
}

TEST_F(RoundDrawingTest, LinePiecesStayWithinHalfAPixel) {
    for (const ViewCase& view : views) {
        for (int unit : {100, 20000}) {
            SCOPED_TRACE(std::string(view.name) + " at " + std::to_string(unit));
            view.set();
            GetGame().SetUnit(unit, unit);
            RecordingSurface recorder;
            const int scale = 16;
            ASSERT_EQ(GetGame().DrawInto(&recorder, Width / 2, Height / 2, scale), 1);
            double worstChord = 0.0;
            int chords = 0;
            for (std::size_t i = 0; i < recorder.lines.size(); i += 37) {
                const RecordedLine& l = recorder.lines[i];
                const P2 a{l.x0 / double(scale), l.y0 / double(scale)};
                const P2 b{l.x1 / double(scale), l.y1 / double(scale)};
                // A chord of a curve is short and starts on the curve; the
                // outline generators and the segment are long or elsewhere.
                if (Distance(a, b) >= 0.2 * unit || DistanceToTrueCurves(a, 1.0) > 0.2) continue;
                ++chords;
                const P2 mid{0.5 * (a.x + b.x), 0.5 * (a.y + b.y)};
                worstChord = std::max(worstChord, DistanceToTrueCurves(mid, 1.0));
            }
            EXPECT_GT(chords, 3);
            EXPECT_LT(worstChord, 0.5);
        }
    }
}

// Where a curve meets the outline it touches it, so a point a pixel away
// along the curve lies only a sliver inside the solid: closer to a change
// than this, the marching truth cannot tell.
constexpr double nearPixels = 3.0;

TEST_F(RoundDrawingTest, HiddenPartsAgreeWithARayCast) {
    for (const ViewCase& view : views) {
        SCOPED_TRACE(view.name);
        view.set();
        GetGame().SetUnit(100, 100);
        RecordingSurface recorder;
        ASSERT_EQ(GetGame().DrawInto(&recorder, Width / 2, Height / 2, 1), 1);
        int samples = 0, hidden = 0, wrong = 0;
        for (const RoundSolidPtr& round : Scene().rounds) {
            for (const RoundCurve& curve : round->curves) {
                const double speed = curve.PixelSpeed();
                for (int i = 0; i <= 120; ++i) {
                    const double t = curve.t0 + (curve.t1 - curve.t0) * i / 120;
                    bool drawnHidden = false, nearChange = false;
                    for (const HiddenRange& h : curve.hidden) {
                        drawnHidden = drawnHidden || (t >= h.lo && t <= h.hi);
                        nearChange = nearChange || std::fabs(t - h.lo) * speed < nearPixels ||
                                     std::fabs(t - h.hi) * speed < nearPixels;
                    }
                    if (nearChange) continue;
                    const roundsolid::Vec p = curve.At(t);
                    ++samples;
                    hidden += drawnHidden;
                    if (TrulyHidden({p.x, p.y, p.z}) != drawnHidden) {
                        ++wrong;
                        ADD_FAILURE() << round->GetName() << " curve " << (&curve - &round->curves[0])
                                      << " t " << t << " drawn hidden " << drawnHidden << " at "
                                      << p.x << "," << p.y << "," << p.z;
                    }
                }
            }
        }
        // The segment behind the cylinder.
        const CLinePtr segment = Scene().lines.front();
        for (int i = 0; i <= 300; ++i) {
            const double t = i / 300.0;
            bool drawnHidden = false, nearChange = false;
            for (const HiddenInterval& h : segment->hidden) {
                drawnHidden = drawnHidden || (t >= h.lo && t <= h.hi);
                nearChange = nearChange || std::fabs(t - h.lo) * 400 < 1.0 ||
                             std::fabs(t - h.hi) * 400 < 1.0;
            }
            if (nearChange) continue;
            ++samples;
            if (TrulyHidden({-2.0, -2.0 + 4.0 * t, 1.0}) != drawnHidden) ++wrong;
        }
        EXPECT_GT(samples, 1000);
        EXPECT_GT(hidden, 100) << "the far sides are hidden";
        EXPECT_EQ(wrong, 0);
    }
}

}  // namespace
