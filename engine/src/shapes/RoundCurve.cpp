// Round solids' curves: their images, hidden stretches and drawing.
#include "shapes/RoundCurve.h"

#include <algorithm>
#include <cmath>

#include "ICurveRendox.h"
#include "draw/DC.h"
#include "math/BoundedCount.h"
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

PixelPoint PixelsAt(const RoundCurve& curve, double t) {
    return ToPixels(WorldToView(curve.At(t)));
}

PixelPoint PixelVelocity(const RoundCurve& curve, double t) {
    return ToPixelStep(WorldToView(curve.Velocity(t)));
}

// About how many pixels long the image of [from, to] is: exactly for a
// circle or a straight piece, through its middle for a conic arc (enough to
// tell a speck).
double ImageLength(const RoundCurve& curve, double from, double to) {
    if (!curve.Rational()) return (to - from) * curve.PixelSpeed();
    const PixelPoint a = PixelsAt(curve, from), m = PixelsAt(curve, 0.5 * (from + to)),
                     b = PixelsAt(curve, to);
    return std::hypot(m.x - a.x, m.y - a.y) + std::hypot(b.x - m.x, b.y - m.y);
}

// The step of a full turn in mostCurvePieces pieces.
constexpr double smallestStep = 4.0 * quarterTurn / mostCurvePieces;

// A count of pieces worked out in double, from 1 to mostCurvePieces.
int PieceCount(double pieces) { return BoundedCount(pieces, 1, mostCurvePieces); }

// The pieces the part [from, to] of a curve may have: its share of mostCurvePieces.
int PieceBudget(const RoundCurve& curve, double from, double to) {
    return PieceCount(mostCurvePieces * (to - from) / (curve.t1 - curve.t0));
}

// Splits [from, to] into pieces until accept(a, b) holds for each (or a piece
// is 2^-40 of a first piece, or there are `most` pieces), and returns the
// places between them, from and to included, in order. A conic arc is first
// cut into eight pieces, each short enough that a few probes see its whole
// shape.
std::vector<double> AdaptiveBreaks(double from, double to, int most,
                                   const std::function<bool(double, double)>& accept) {
    constexpr int firstPieces = 8;
    constexpr int deepest = 40;
    struct Piece {
        double a, b;
        int depth;
    };
    std::vector<double> breaks{from};
    std::vector<Piece> pending;
    for (int i = firstPieces; i > 0; --i)
        pending.push_back({from + (to - from) * (i - 1) / firstPieces,
                           i == firstPieces ? to : from + (to - from) * i / firstPieces, 0});
    while (!pending.empty()) {
        const Piece piece = pending.back();
        pending.pop_back();
        const bool enough = breaks.size() + pending.size() >= std::size_t(most);
        if (enough || piece.depth >= deepest || accept(piece.a, piece.b)) {
            breaks.push_back(piece.b);
            continue;
        }
        const double mid = 0.5 * (piece.a + piece.b);
        pending.push_back({mid, piece.b, piece.depth + 1});
        pending.push_back({piece.a, mid, piece.depth + 1});
    }
    return breaks;
}

// Where a probe of a piece may stray: its parameter's share u of the piece.
constexpr double probes[] = {0.25, 0.5, 0.75};

// The cubic Bézier pieces of the rational arc over [from, to]: each piece
// starts and ends on the image with its tangents there (a third of the
// parameter step along the velocity), and is cut until it stays within
// 1/500 pixel of the image at the probes, the error of the circles' pieces.
std::vector<double> ConicBeziers(const RoundCurve& curve, double from, double to) {
    constexpr double allowed = 0.002;
    const auto control = [&](double a, double b, double xy[8]) {
        const PixelPoint p0 = PixelsAt(curve, a), p1 = PixelsAt(curve, b);
        const PixelPoint d0 = PixelVelocity(curve, a), d1 = PixelVelocity(curve, b);
        const double k = (b - a) / 3.0;
        const double points[8] = {
            p0.x, p0.y, p0.x + k * d0.x, p0.y + k * d0.y, p1.x - k * d1.x, p1.y - k * d1.y,
            p1.x, p1.y};
        std::copy(points, points + 8, xy);
    };
    const int most = PieceBudget(curve, from, to);
    const std::vector<double> breaks = AdaptiveBreaks(from, to, most, [&](double a, double b) {
        double xy[8];
        control(a, b, xy);
        for (double u : probes) {
            const double s = 1.0 - u;
            const double c0 = s * s * s, c1 = 3.0 * s * s * u, c2 = 3.0 * s * u * u, c3 = u * u * u;
            const PixelPoint p = PixelsAt(curve, a + u * (b - a));
            const double x = c0 * xy[0] + c1 * xy[2] + c2 * xy[4] + c3 * xy[6];
            const double y = c0 * xy[1] + c1 * xy[3] + c2 * xy[5] + c3 * xy[7];
            if (!(std::hypot(x - p.x, y - p.y) <= allowed)) return false;
        }
        return true;
    });
    std::vector<double> xy(2 + 6 * (breaks.size() - 1));
    for (std::size_t i = 1; i < breaks.size(); ++i) {
        double piece[8];
        control(breaks[i - 1], breaks[i], piece);
        if (i == 1) std::copy(piece, piece + 2, xy.begin());
        std::copy(piece + 2, piece + 8, xy.begin() + 2 + 6 * std::ptrdiff_t(i - 1));
    }
    return xy;
}

void DrawRun(DC& dc, const RoundCurve& curve, const Run& run, int colour) {
    if (!(ImageLength(curve, run.from, run.to) >= speckPixels)) return;
    const int style = run.dashed ? 1 : 0;
    if (curve.straight) {
        PenAt(dc, curve.At(run.from));
        PenTo(dc, curve.At(run.to), run.dashed, colour);
        return;
    }
    const bool rational = curve.Rational();
    if (ICurveRendox* curves = dc.Curves()) {
        const std::vector<double> xy = rational ? ConicBeziers(curve, run.from, run.to)
                                                : ArcBeziers(curve.Screen(), run.from, run.to);
        curves->DrawBezier(xy.data(), int((xy.size() - 2) / 6), colour, style);
        return;
    }
    std::vector<Vec> corners;
    if (rational) {
        // Chords probed within a fifth of a pixel stay within a quarter.
        for (double t : ConicBreaks(curve, run.from, run.to, 0.2, HUGE_VAL))
            corners.push_back(curve.At(t));
    } else {
        const int pieces = ChordPieces(curve.Screen().SemiMajor(), run.to - run.from);
        for (int i = 0; i <= pieces; ++i)
            corners.push_back(
                curve.At(i == pieces ? run.to : run.from + (run.to - run.from) * i / pieces));
    }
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

RoundCurve RoundCurve::Arc(const roundsolid::Circle& circle, double t0, double t1) {
    RoundCurve curve;
    curve.circle = circle;
    curve.t0 = t0;
    curve.t1 = t1;
    return curve;
}

RoundCurve RoundCurve::Straight(const Vec& a, const Vec& b) {
    RoundCurve curve;
    curve.straight = true;
    curve.a = a;
    curve.b = b;
    return curve;
}

bool RoundCurve::Rational() const { return !straight && (weight[1] != 0.0 || weight[2] != 0.0); }

Vec RoundCurve::At(double t) const {
    if (straight) return a + t * (b - a);
    const Vec p = circle.At(t);
    if (!Rational()) return p;
    const double w = weight[0] + weight[1] * std::cos(t) + weight[2] * std::sin(t);
    return {p.x / w, p.y / w, p.z / w, circle.centre.w};
}

Vec RoundCurve::Velocity(double t) const {
    if (straight) return b - a;
    const double c = std::cos(t), s = std::sin(t);
    const Vec dp = c * circle.v - s * circle.u;
    if (!Rational()) return dp;
    const Vec p = circle.At(t);
    const double w = weight[0] + weight[1] * c + weight[2] * s;
    const double dw = weight[2] * c - weight[1] * s;
    const Vec v = (1.0 / (w * w)) * (w * dp - dw * p);
    return {v.x, v.y, v.z, 0.0};
}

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

std::vector<double> ConicBreaks(const RoundCurve& curve, double from, double to, double tolerance,
                                double longest) {
    return AdaptiveBreaks(from, to, PieceBudget(curve, from, to), [&](double a, double b) {
        const PixelPoint pa = PixelsAt(curve, a), pb = PixelsAt(curve, b);
        const double dx = pb.x - pa.x, dy = pb.y - pa.y, length = std::hypot(dx, dy);
        if (!(length <= longest)) return false;
        for (double u : probes) {
            const PixelPoint p = PixelsAt(curve, a + u * (b - a));
            const double px = p.x - pa.x, py = p.y - pa.y;
            if (!(length > tolerance)) {
                if (!(std::hypot(px, py) <= tolerance)) return false;
                continue;
            }
            const double across = std::fabs(px * dy - py * dx) / length;
            const double along = (px * dx + py * dy) / length;
            // Off the chord, or run through unevenly: the probes would not
            // see the whole piece.
            if (!(across <= tolerance) || !(std::fabs(along - u * length) <= 0.25 * length))
                return false;
        }
        return true;
    });
}

double ConicPixels(const RoundCurve& curve) {
    const std::vector<double> at = ConicBreaks(curve, curve.t0, curve.t1, 1.0, HUGE_VAL);
    double length = 0.0;
    for (std::size_t i = 1; i < at.size(); ++i) {
        const PixelPoint a = PixelsAt(curve, at[i - 1]), b = PixelsAt(curve, at[i]);
        length += std::hypot(b.x - a.x, b.y - a.y);
    }
    return length;
}

std::vector<HiddenRange> HiddenStretches(double t0, double t1, int samples, double precision,
                                         const std::function<bool(double)>& hidden) {
    samples = std::max(samples, 1);
    std::vector<double> at(std::size_t(samples) + 1);
    for (int i = 0; i <= samples; ++i) at[i] = i == samples ? t1 : t0 + (t1 - t0) * i / samples;
    return HiddenStretchesAt(at, precision, hidden);
}

std::vector<HiddenRange> HiddenStretchesAt(const std::vector<double>& at, double precision,
                                           const std::function<bool(double)>& hidden) {
    std::vector<HiddenRange> ranges;
    if (at.empty()) return ranges;
    const std::size_t samples = at.size() - 1;
    const double t0 = at.front(), t1 = at.back();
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
    for (std::size_t i = 1; i <= samples; ++i) {
        const bool now = hidden(at[i]);
        if (now == previous) continue;
        const double place = change(at[i - 1], at[i], previous);
        if (previous) ranges.push_back({start, place});
        start = place;
        previous = now;
    }
    if (previous) ranges.push_back({start, t1});
    return ranges;
}

int ChordPieces(double semiMajor, double angle) {
    // A chord of angle d strays at most semiMajor * d^2 / 8 from the arc.
    const double step = std::clamp(std::sqrt(2.0 / std::max(semiMajor, 1e-9)), smallestStep,
                                   quarterTurn / 4.0);
    return PieceCount(std::fabs(angle) / step);
}

int BezierPieces(double semiMajor, double angle) {
    const double allowed = 0.002 / (quarterBezierError * std::max(semiMajor, 1e-9));
    const double step =
        std::clamp(quarterTurn * std::pow(allowed, 1.0 / 6.0), smallestStep, quarterTurn);
    return PieceCount(std::fabs(angle) / step);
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
