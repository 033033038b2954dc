// One curve a round solid or a section of one is drawn with: an arc of a
// circle or ellipse (a base circle, a sphere's outline or equator, a section
// of a cylinder), an arc of any conic (a section of a cone or frustum) or a
// straight piece, in world coordinates, with the stretches the hidden-line
// pass found behind something. Drawing splits it exactly there: visible
// stretches solid, hidden ones dashed; a surface that takes curves gets cubic
// Béziers, any other surface line pieces short enough to stay within a
// quarter pixel.
#pragma once

#include <functional>
#include <vector>

#include "shapes/RoundBody.h"

class DC;

struct HiddenRange {
    double lo;
    double hi;
};

// The screen image of a circle, in surface pixels: centre + a cos t + b sin t.
struct ScreenEllipse {
    double cx, cy, ax, ay, bx, by;
    // The largest distance from the centre: the semi-major axis.
    double SemiMajor() const;
};

struct RoundCurve {
    bool straight = false;
    roundsolid::Circle circle;  // an arc's circle (or ellipse: u and v any conjugate radii)
    // An arc of a conic in general is the circle's point divided by
    // weight[0] + weight[1] cos t + weight[2] sin t, which stays positive
    // along the arc; (1, 0, 0), the plain circle, for every other arc.
    double weight[3] = {1.0, 0.0, 0.0};
    roundsolid::Vec a, b;  // a straight piece's ends
    double t0 = 0.0;       // parameter range: an arc's angles, 0..1 on a straight piece
    double t1 = 1.0;
    std::vector<HiddenRange> hidden;  // sorted, disjoint, within [t0, t1]

    // An arc of the circle over [t0, t1], and a straight piece from a to b.
    static RoundCurve Arc(const roundsolid::Circle& circle, double t0, double t1);
    static RoundCurve Straight(const roundsolid::Vec& a, const roundsolid::Vec& b);

    // Whether the arc is a conic other than a plain circle or ellipse.
    bool Rational() const;
    roundsolid::Vec At(double t) const;
    // The derivative of At with respect to t.
    roundsolid::Vec Velocity(double t) const;
    // The image on the surface with the view in use (not for a rational arc).
    ScreenEllipse Screen() const;
    // The most pixels the image moves per unit of t (not for a rational arc).
    double PixelSpeed() const;
};

// No curve is cut into more pieces than this, however large its image, and
// a part of it into its share: a circle needs more chords only beyond some
// 200 million pixels across, where the window shows a sliver of it, and a
// document's view (or a zoom) that makes one so large must not make a frame
// exhaust memory or time, however many hidden and visible parts it has.
constexpr int mostCurvePieces = 1 << 16;

// About how many pixels long the image of a rational arc is (its chords
// within a pixel).
double ConicPixels(const RoundCurve& curve);
// Parameters from `from` to `to` (both included) dividing a rational arc into
// pieces whose chords stay within `tolerance` pixels of its image, are at
// most `longest` pixels long and are run through at a nearly even pace, so
// that samples at them lie about evenly along the image.
std::vector<double> ConicBreaks(const RoundCurve& curve, double from, double to, double tolerance,
                                double longest);

// The hidden stretches of [t0, t1] for the test `hidden`: `samples` equal
// steps, each change between two samples narrowed down by halving until it is
// known within `precision`. Stretches narrower than a step can be missed.
std::vector<HiddenRange> HiddenStretches(double t0, double t1, int samples, double precision,
                                         const std::function<bool(double)>& hidden);
// The same at the given increasing sample parameters, from the first to the last.
std::vector<HiddenRange> HiddenStretchesAt(const std::vector<double>& at, double precision,
                                           const std::function<bool(double)>& hidden);

// How many equal pieces an arc of `angle` radians needs on an ellipse of
// semi-major axis `semiMajor` pixels: chords within a quarter pixel, or
// cubic Béziers within 1/500 pixel; never more than 65,536, whatever the size
// (NaN gives 1).
int ChordPieces(double semiMajor, double angle);
int BezierPieces(double semiMajor, double angle);

// The cubic Bézier pieces of the arc [from, to] of `e`: the start point, then
// three points per piece, x before y.
std::vector<double> ArcBeziers(const ScreenEllipse& e, double from, double to);

// The curve's visible stretches solid and hidden ones dashed.
void DrawCurve(DC& dc, const RoundCurve& curve, int colour);
