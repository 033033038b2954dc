// Round solids' curves: their images, hidden stretches and drawing.
#include "shapes/RoundCurve.h"

#include <algorithm>
#include <cmath>

#include "ICurveRendox.h"
#include "draw/DC.h"
#include "view/ExactProjection.h"

using roundsolid::Vec;

namespace {

constexpr double quarterTurn = 1.57079632679489661923;
// A cubic Bézier on a quarter of a unit circle strays at most this far from it;
// the error grows with the sixth power of the angle.
constexpr double quarterBezierError = 2.74e-4;

// A stretch of a curve drawn in one style.
struct Run {
    double from;
    double to;
    bool dashed;
};

std::vector<Run> Runs(const RoundCurve& curve) {
    std::vector<Run> runs;
    double at = curve.t0;
    for (const HiddenRange& h : curve.hidden) {
        if (h.lo > at) runs.push_back({at, h.lo, false});
        runs.push_back({std::max(at, h.lo), h.hi, true});
        at = h.hi;
    }
    if (curve.t1 > at) runs.push_back({at, curve.t1, false});
    return runs;
}

void PenTo(DC& dc, const Vec& world, bool dashed, int colour) {
    const Vec v = WorldToView(world);
    if (dashed)
        dc.DashTo(float(v.x), float(v.y), float(v.z), colour);
    else
        dc.LineTo(float(v.x), float(v.y), float(v.z), colour);
}

void PenAt(DC& dc, const Vec& world) {
    const Vec v = WorldToView(world);
    dc.MoveTo(float(v.x), float(v.y), float(v.z));
}

// A surface starts its dash pattern afresh with every line it is handed, so
// chords shorter than a dash period would run dashes together. Short chords
// of a dashed arc are therefore cut here into dashes measured along the arc,
// in the surfaces' pattern (this many pixels on, as many off), each handed
// over as dashed pieces no longer than the dash, which the pattern draws
// whole. A chord long enough to show its own dashes is handed over whole, so
// the work stays in proportion to the chords at any zoom.
constexpr double dashPixels = 4.0;
constexpr double wholeChordPixels = 8.0 * dashPixels;

void DrawDashedChords(DC& dc, const std::vector<Vec>& corners, int colour) {
    double phase = 0.0;  // pixels into the current dash or gap
    bool on = true;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Vec& a = corners[i - 1];
        const Vec d = corners[i] - a;
        const PixelPoint step = ToPixelStep(WorldToView(d));
        const double length = std::hypot(step.x, step.y);
        if (!(length < wholeChordPixels)) {
            PenAt(dc, a);
            PenTo(dc, corners[i], true, colour);
            phase = 0.0;
            on = true;
            continue;
        }
        for (double s = 0.0; s < length;) {
            const double left = dashPixels - phase;
            const double e = length - s >= left ? s + left : length;
            if (on) {
                PenAt(dc, a + (s / length) * d);
                PenTo(dc, a + (e / length) * d, true, colour);
            }
            if (e == s + left) {
                phase = 0.0;
                on = !on;
            } else {
                phase += e - s;
            }
            s = e;
        }
    }
}

// A stretch shorter than this (pixels) is a speck where the hidden test
// changes back and forth along a ray that grazes a surface (a base circle
// seen along its axis): drawn, it would be a dot of a round line end.
constexpr double speckPixels = 0.01;

void DrawRun(DC& dc, const RoundCurve& curve, const Run& run, int colour) {
    if (!((run.to - run.from) * curve.PixelSpeed() >= speckPixels)) return;
    const int style = run.dashed ? 1 : 0;
    if (curve.straight) {
        PenAt(dc, curve.At(run.from));
        PenTo(dc, curve.At(run.to), run.dashed, colour);
        return;
    }
    const ScreenEllipse screen = curve.Screen();
    if (ICurveRendox* curves = dc.Curves()) {
        const std::vector<double> xy = ArcBeziers(screen, run.from, run.to);
        curves->DrawBezier(xy.data(), int((xy.size() - 2) / 6), colour, style);
        return;
    }
    const int pieces = ChordPieces(screen.SemiMajor(), run.to - run.from);
    std::vector<Vec> corners;
    for (int i = 0; i <= pieces; ++i)
        corners.push_back(
            curve.At(i == pieces ? run.to : run.from + (run.to - run.from) * i / pieces));
    if (run.dashed) {
        DrawDashedChords(dc, corners, colour);
        return;
    }
    PenAt(dc, corners.front());
    for (std::size_t i = 1; i < corners.size(); ++i) PenTo(dc, corners[i], false, colour);
}

}  // namespace

double ScreenEllipse::SemiMajor() const {
    const double aa = ax * ax + ay * ay, bb = bx * bx + by * by, ab = ax * bx + ay * by;
    const double half = 0.5 * (aa - bb);
    return std::sqrt(0.5 * (aa + bb) + std::sqrt(half * half + ab * ab));
}

Vec RoundCurve::At(double t) const { return straight ? a + t * (b - a) : circle.At(t); }

ScreenEllipse RoundCurve::Screen() const {
    const PixelPoint c = ToPixels(WorldToView(circle.centre));
    const PixelPoint u = ToPixelStep(WorldToView(circle.u));
    const PixelPoint v = ToPixelStep(WorldToView(circle.v));
    return {c.x, c.y, u.x, u.y, v.x, v.y};
}

double RoundCurve::PixelSpeed() const {
    if (!straight) return Screen().SemiMajor();
    const PixelPoint d = ToPixelStep(WorldToView(b - a));
    return std::hypot(d.x, d.y);
}

std::vector<HiddenRange> HiddenStretches(double t0, double t1, int samples, double precision,
                                         const std::function<bool(double)>& hidden) {
    std::vector<HiddenRange> ranges;
    samples = std::max(samples, 1);
    const auto at = [&](int i) { return i == samples ? t1 : t0 + (t1 - t0) * i / samples; };
    // The place within (lo, hi] where the test changes from its value at lo.
    const auto change = [&](double lo, double hi, bool atLo) {
        while (hi - lo > precision) {
            const double mid = 0.5 * (lo + hi);
            (hidden(mid) == atLo ? lo : hi) = mid;
        }
        return 0.5 * (lo + hi);
    };
    bool previous = hidden(t0);
    double start = t0;
    for (int i = 1; i <= samples; ++i) {
        const bool now = hidden(at(i));
        if (now == previous) continue;
        const double place = change(at(i - 1), at(i), previous);
        if (previous) ranges.push_back({start, place});
        start = place;
        previous = now;
    }
    if (previous) ranges.push_back({start, t1});
    return ranges;
}

int ChordPieces(double semiMajor, double angle) {
    // A chord of angle d strays at most semiMajor * d^2 / 8 from the arc.
    const double step = std::min(std::sqrt(2.0 / std::max(semiMajor, 1e-9)), quarterTurn / 4.0);
    return std::max(1, int(std::ceil(std::fabs(angle) / step)));
}

int BezierPieces(double semiMajor, double angle) {
    const double allowed = 0.002 / (quarterBezierError * std::max(semiMajor, 1e-9));
    const double step = std::min(quarterTurn * std::pow(allowed, 1.0 / 6.0), quarterTurn);
    return std::max(1, int(std::ceil(std::fabs(angle) / step)));
}

std::vector<double> ArcBeziers(const ScreenEllipse& e, double from, double to) {
    const int pieces = BezierPieces(e.SemiMajor(), to - from);
    const double step = (to - from) / pieces;
    // Control points along the tangents, 4/3 tan(step/4) of the way: exact for
    // a circle's arc up to the sixth order, and an ellipse is its affine image.
    const double k = 4.0 / 3.0 * std::tan(step / 4.0);
    const auto point = [&](double t, double& x, double& y) {
        x = e.cx + e.ax * std::cos(t) + e.bx * std::sin(t);
        y = e.cy + e.ay * std::cos(t) + e.by * std::sin(t);
    };
    const auto tangent = [&](double t, double& x, double& y) {
        x = -e.ax * std::sin(t) + e.bx * std::cos(t);
        y = -e.ay * std::sin(t) + e.by * std::cos(t);
    };
    std::vector<double> xy(2 + 6 * std::size_t(pieces));
    point(from, xy[0], xy[1]);
    for (int i = 0; i < pieces; ++i) {
        const double s = from + step * i, t = i + 1 == pieces ? to : s + step;
        double* p = &xy[2 + 6 * std::size_t(i)];
        double dx, dy;
        tangent(s, dx, dy);
        p[0] = p[-2] + k * dx;
        p[1] = p[-1] + k * dy;
        point(t, p[4], p[5]);
        tangent(t, dx, dy);
        p[2] = p[4] - k * dx;
        p[3] = p[5] - k * dy;
    }
    return xy;
}

void DrawCurve(DC& dc, const RoundCurve& curve, int colour) {
    for (const Run& run : Runs(curve)) DrawRun(dc, curve, run, colour);
}
