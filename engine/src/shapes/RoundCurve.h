// One curve a round solid is drawn with: an arc of a circle (a base circle,
// a sphere's outline or equator) or a straight outline generator, in world
// coordinates, with the stretches the hidden-line pass found behind
// something. Drawing splits it exactly there: visible stretches solid, hidden
// ones dashed; a surface that takes curves gets cubic Béziers, any other
// surface line pieces short enough to stay within a quarter pixel.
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
    roundsolid::Circle circle;  // an arc's circle
    roundsolid::Vec a, b;       // a straight piece's ends
    double t0 = 0.0;            // parameter range: an arc's angles, 0..1 on a straight piece
    double t1 = 1.0;
    std::vector<HiddenRange> hidden;  // sorted, disjoint, within [t0, t1]

    roundsolid::Vec At(double t) const;
    // The image on the surface with the view in use.
    ScreenEllipse Screen() const;
    // The most pixels the image moves per unit of t.
    double PixelSpeed() const;
};

// The hidden stretches of [t0, t1] for the test `hidden`: `samples` equal
// steps, each change between two samples narrowed down by halving until it is
// known within `precision`. Stretches narrower than a step can be missed.
std::vector<HiddenRange> HiddenStretches(double t0, double t1, int samples, double precision,
                                         const std::function<bool(double)>& hidden);

// How many equal pieces an arc of `angle` radians needs on an ellipse of
// semi-major axis `semiMajor` pixels: chords within a quarter pixel, or
// cubic Béziers within 1/500 pixel.
int ChordPieces(double semiMajor, double angle);
int BezierPieces(double semiMajor, double angle);

// The cubic Bézier pieces of the arc [from, to] of `e`: the start point, then
// three points per piece, x before y.
std::vector<double> ArcBeziers(const ScreenEllipse& e, double from, double to);

// The curve's visible stretches solid and hidden ones dashed.
void DrawCurve(DC& dc, const RoundCurve& curve, int colour);
