// The textbook cylinder, cone, frustum and sphere as the window shows them, in the
// first view, checked on the frame's pixels against curves worked out here
// from the view matrix alone: every circle's image as an ellipse, the outline
// lines where the ellipse's tangent runs along the axis (or passes through
// the apex), the sphere's outline as a circle. Solid means ink at every
// sample along the curve; dashed means gaps all along, with no long inked
// stretch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "GameFixture.h"
#include "shapes/RoundSolid.h"

namespace {

constexpr double pi = 3.14159265358979323846;

struct W {
    double x, y, z;
};
W operator+(W a, W b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

struct P2 {
    double x, y;
};
P2 operator+(P2 a, P2 b) { return {a.x + b.x, a.y + b.y}; }
P2 operator-(P2 a, P2 b) { return {a.x - b.x, a.y - b.y}; }
P2 operator*(double s, P2 a) { return {s * a.x, s * a.y}; }
double Cross(P2 a, P2 b) { return a.x * b.y - a.y * b.x; }
double Length(P2 a) { return std::hypot(a.x, a.y); }
P2 Unit(P2 a) { return (1.0 / Length(a)) * a; }
P2 Across(P2 along) { return Unit(P2{-along.y, along.x}); }

// A place on a curve and the unit direction across it there.
struct Sample {
    P2 at;
    P2 across;
};

// The window position of a world point, before it is cut to whole pixels.
P2 Screen(W w) {
    const ViewState& v = View();
    const auto& m = v.viewMatrix.m;
    const double y = m[1][0] * w.x + m[1][1] * w.y + m[1][2] * w.z;
    const double z = m[2][0] * w.x + m[2][1] * w.y + m[2][2] * w.z;
    return {v.originX + v.unitX * y, v.originY - v.unitY * z};
}

// How far toward the viewer a world point lies.
double Depth(W w) {
    const auto& m = View().viewMatrix.m;
    return m[0][0] * w.x + m[0][1] * w.y + m[0][2] * w.z;
}

// The image of the horizontal circle of radius r about `centre`: c + a cos t + b sin t.
struct Ellipse {
    W centre;
    double r;
    P2 c, a, b;

    Ellipse(W centre, double r)
        : centre(centre),
          r(r),
          c(Screen(centre)),
          a(Screen(centre + W{r, 0, 0}) - c),
          b(Screen(centre + W{0, r, 0}) - c) {}
    P2 At(double t) const { return c + std::cos(t) * a + std::sin(t) * b; }
    P2 Tangent(double t) const { return -std::sin(t) * a + std::cos(t) * b; }
    double DepthAt(double t) const {
        return Depth(centre + W{r * std::cos(t), r * std::sin(t), 0});
    }
    // The two parameters where the tangent runs along d.
    std::vector<double> TangentAlong(P2 d) const {
        const double t = std::atan2(Cross(b, d), Cross(a, d));
        return {t, t + pi};
    }
    // The two parameters where the tangent passes through s.
    std::vector<double> TangentFrom(P2 s) const {
        // Cross(At(t) - s, Tangent(t)) = 0 is A cos t + B sin t = C.
        const P2 u = c - s;
        const double A = Cross(u, b), B = -Cross(u, a), C = -Cross(a, b);
        const double phi = std::atan2(B, A), spread = std::acos(C / std::hypot(A, B));
        return {phi - spread, phi + spread};
    }
};

class RoundPictureTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        GetGame().SetCDTShow(0);
    }
    void TearDown() override { GetGame().SetCDTShow(1); }

    // The solid from these points, drawn alone: its points are hidden.
    void Show(int kind, std::initializer_list<W> points) {
        GameApi& game = GetGame();
        for (const W& p : points) game.CreatePN(float(p.x), float(p.y), float(p.z), "");
        ASSERT_EQ(game.ConstructRound(kind), 1);
        for (const PointPtr& point : Scene().points) point->SetVisible(0);
        game.ClearSelected();
        game.Go();
        background = FramePixel(0, 0);
    }

    // Ink in a pixel whose centre lies within `reach` pixels of p across the
    // curve and within 0.75 pixel along it (the pixels of a line stand at
    // most that far apart along it, diagonally).
    bool Inked(const Sample& p, double reach) const {
        const int x0 = int(std::floor(p.at.x)), y0 = int(std::floor(p.at.y));
        for (int y = y0 - 2; y <= y0 + 2; ++y)
            for (int x = x0 - 2; x <= x0 + 2; ++x) {
                const P2 d = P2{x + 0.5, y + 0.5} - p.at;
                const P2 along{p.across.y, -p.across.x};
                if (std::fabs(d.x * along.x + d.y * along.y) <= 0.75 &&
                    std::fabs(d.x * p.across.x + d.y * p.across.y) <= reach &&
                    FramePixel(x, y) != background)
                    return true;
            }
        return false;
    }
    // A line between ends cut to whole pixels may lie up to a pixel off the
    // exact curve in each direction.
    bool Inked(const Sample& p) const { return Inked(p, 1.75); }

    // Samples half a pixel apart along the arc [from, to] of `e`, leaving
    // out those within `keepAway` pixels of any point of `avoid`.
    static std::vector<Sample> ArcSamples(const Ellipse& e, double from, double to,
                                          const std::vector<P2>& avoid, double keepAway = 6.0) {
        std::vector<Sample> samples;
        const int n = 8000;
        for (int i = 0; i <= n; ++i) {
            const double t = from + (to - from) * i / n;
            const P2 p = e.At(t);
            if (!samples.empty() && Length(p - samples.back().at) < 0.5) continue;
            if (std::any_of(avoid.begin(), avoid.end(),
                            [&](P2 q) { return Length(p - q) < keepAway; }))
                continue;
            samples.push_back({p, Across(e.Tangent(t))});
        }
        return samples;
    }
    static std::vector<Sample> LineSamples(P2 from, P2 to) {
        std::vector<Sample> samples;
        const int n = int(std::ceil(2.0 * Length(to - from)));
        for (int i = 0; i <= n; ++i)
            samples.push_back({from + (double(i) / n) * (to - from), Across(to - from)});
        return samples;
    }

    // Every sample has ink.
    ::testing::AssertionResult Solid(const std::vector<Sample>& samples) const {
        if (samples.size() < 20) return ::testing::AssertionFailure() << "too few samples";
        for (const Sample& p : samples)
            if (!Inked(p))
                return ::testing::AssertionFailure() << "no ink at " << p.at.x << ", " << p.at.y;
        return ::testing::AssertionSuccess();
    }
    // Gaps all along: at least one per 10 pixels, and no inked stretch longer
    // than 7.5 pixels: a dash of 4 pixels, a pixel more where its ends are cut
    // to whole pixels, and the 0.75-pixel reach of a sample at each end. (A
    // dash pattern that starts afresh on every short chord runs dashes
    // together into stretches of 8 pixels and more.)
    ::testing::AssertionResult Dashed(const std::vector<Sample>& samples) const {
        if (samples.size() < 40) return ::testing::AssertionFailure() << "too few samples";
        int gaps = 0, inkedRun = 0, longestRun = 0;
        bool previous = true;
        for (const Sample& p : samples) {
            const bool inked = Inked(p);
            gaps += previous && !inked;
            inkedRun = inked ? inkedRun + 1 : 0;
            longestRun = std::max(longestRun, inkedRun);
            previous = inked;
        }
        const double pixels = 0.5 * double(samples.size());
        if (gaps < pixels / 10 || longestRun > 15)
            return ::testing::AssertionFailure()
                   << gaps << " gaps over " << pixels << " pixels, longest inked stretch "
                   << 0.5 * longestRun << " pixels";
        return ::testing::AssertionSuccess();
    }
    // No ink within `reach` pixels across any sample.
    ::testing::AssertionResult Blank(const std::vector<Sample>& samples, double reach) const {
        for (const Sample& p : samples)
            if (Inked(p, reach))
                return ::testing::AssertionFailure() << "ink at " << p.at.x << ", " << p.at.y;
        return ::testing::AssertionSuccess();
    }

    // The outline line from `from` to `to`, where it touches the ellipse: ink
    // all along it, none 3.5 pixels outside it (so nothing of the solid lies
    // beyond it: it is tangent), and none where it would run on past the
    // ellipse (it ends at the tangent point).
    void ExpectOutlineLine(P2 from, P2 to, P2 inside) const {
        const P2 along = Unit(to - from);
        P2 out{-along.y, along.x};
        if ((inside.x - from.x) * out.x + (inside.y - from.y) * out.y > 0) out = -1.0 * out;
        EXPECT_TRUE(Solid(LineSamples(from + 2.0 * along, to - 2.0 * along)));
        EXPECT_TRUE(Blank(LineSamples(from + 3.5 * out, to + 14.0 * along + 3.5 * out), 0.5));
        EXPECT_TRUE(Blank(LineSamples(to + 9.0 * along, to + 14.0 * along), 1.75));
    }

    // The base circle between the tangent points t[0] and t[1] of the outline
    // lines: the arc nearer the viewer solid, the other dashed (samples near
    // `ends`, where the lines meet the circle, left out).
    void ExpectFrontSolidBackDashed(const Ellipse& circle, const std::vector<double>& t,
                                    const std::vector<P2>& ends) const {
        const bool firstArcInFront =
            circle.DepthAt(0.5 * (t[0] + t[1])) > circle.DepthAt(0.5 * (t[0] + t[1]) + pi);
        const double front = firstArcInFront ? t[0] : t[1];
        const double frontSpan = firstArcInFront ? t[1] - t[0] : 2 * pi - (t[1] - t[0]);
        EXPECT_TRUE(Solid(ArcSamples(circle, front, front + frontSpan, ends)));
        EXPECT_TRUE(Dashed(ArcSamples(circle, front + frontSpan, front + 2 * pi, ends)));
    }

    int background = 0;
};

TEST_F(RoundPictureTest, CylinderTopSolidBottomDashedBehindOutlineLinesTangent) {
    const W base{0, 0, -1}, top{0, 0, 1};
    Show(RoundCylinder, {base, top, {1, 0, -1}});
    const Ellipse bottom(base, 1.0), upper(top, 1.0);
    const P2 axis = Screen(top) - Screen(base);
    const std::vector<double> t = bottom.TangentAlong(axis);
    const std::vector<P2> ends{bottom.At(t[0]), bottom.At(t[1]), upper.At(t[0]), upper.At(t[1])};

    EXPECT_TRUE(Solid(ArcSamples(upper, 0.0, 2 * pi, {})));
    // The half of the bottom circle nearer the viewer is the front.
    const bool firstHalfInFront = bottom.DepthAt(t[0] + pi / 2) > bottom.DepthAt(t[0] - pi / 2);
    const double front = firstHalfInFront ? t[0] : t[1];
    EXPECT_TRUE(Solid(ArcSamples(bottom, front, front + pi, ends)));
    EXPECT_TRUE(Dashed(ArcSamples(bottom, front + pi, front + 2 * pi, ends)));

    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // Each line runs from the bottom up, so past its end lies above the top.
        ExpectOutlineLine(ends[i], ends[i + 2], Screen(base));
        // And it starts where the bottom ellipse touches it.
        EXPECT_TRUE(
            Blank(LineSamples(ends[i] - 9.0 * Unit(axis), ends[i] - 14.0 * Unit(axis)), 1.75));
    }
}

TEST_F(RoundPictureTest, ConeOutlineLinesRunFromTheApexToTheirTangentPoints) {
    const W base{0, 0, -1}, apex{0, 0, 1.2};
    Show(RoundCone, {base, apex, {1.2, 0, -1}});
    const Ellipse circle(base, 1.2);
    const P2 s = Screen(apex);
    const std::vector<double> t = circle.TangentFrom(s);
    const std::vector<P2> ends{circle.At(t[0]), circle.At(t[1])};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ExpectOutlineLine(s, ends[i], circle.c);
    }
    ExpectFrontSolidBackDashed(circle, t, ends);
}

TEST_F(RoundPictureTest, FrustumTopSolidBottomDashedBehindOutlineLinesTangentToBoth) {
    // Radii 1.2 below and 0.6 above over a height of 2: the cone they cut
    // from has its apex at z = 3, and the outline lines lie on that cone's.
    const W base{0, 0, -1}, top{0, 0, 1}, apex{0, 0, 3};
    Show(RoundFrustum, {base, top, {1.2, 0, -1}, {0.6, 0, 1}});
    const Ellipse bottom(base, 1.2), upper(top, 0.6);
    const std::vector<double> t = bottom.TangentFrom(Screen(apex));
    const std::vector<P2> ends{bottom.At(t[0]), bottom.At(t[1]), upper.At(t[0]), upper.At(t[1])};

    EXPECT_TRUE(Solid(ArcSamples(upper, 0.0, 2 * pi, {})));
    ExpectFrontSolidBackDashed(bottom, t, ends);

    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // Each line joins the two circles at the same angle round the axis,
        // touching both: it ends at the top ellipse and starts at the bottom one.
        ExpectOutlineLine(ends[i], ends[i + 2], Screen(base));
        const P2 down = Unit(ends[i] - ends[i + 2]);
        EXPECT_TRUE(Blank(LineSamples(ends[i] + 9.0 * down, ends[i] + 14.0 * down), 1.75));
    }
}

TEST_F(RoundPictureTest, SphereOutlineSolidAndTheBackOfItsEquatorDashed) {
    const W centre{0, 0, 0};
    Show(RoundSphere, {centre, {0, 0, 1.5}});
    // The view is orthographic with equal units: the outline is a circle.
    const P2 c = Screen(centre);
    const double radius = 1.5 * View().unitX;
    std::vector<Sample> outline;
    for (int i = 0; i < 4000; ++i) {
        const P2 out{std::cos(2 * pi * i / 4000), std::sin(2 * pi * i / 4000)};
        outline.push_back({c + radius * out, out});
    }
    EXPECT_TRUE(Solid(outline));

    const Ellipse equator(centre, 1.5);
    // The equator meets the outline where it runs across the line of sight.
    const double meet = std::atan2(Depth({1, 0, 0}), -Depth({0, 1, 0}));
    const std::vector<P2> ends{equator.At(meet), equator.At(meet + pi)};
    const bool firstHalfInFront = equator.DepthAt(meet + pi / 2) > Depth(centre);
    const double front = firstHalfInFront ? meet : meet + pi;
    EXPECT_TRUE(Solid(ArcSamples(equator, front, front + pi, ends)));
    EXPECT_TRUE(Dashed(ArcSamples(equator, front + pi, front + 2 * pi, ends)));
}

}  // namespace
