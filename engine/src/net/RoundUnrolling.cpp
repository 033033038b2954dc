// The net of a cylinder, cone or frustum, rolled to an opening.
//
// The sheet's base edge at opening t is an arc of radius 1/curvature through
// the foot of the stay generator, tangent there to the base circle; its
// points are written from the foot with sin(x)/x and (1 - cos x)/x, so the
// radius may grow without bound (a flat cylinder's sheet) and no large
// numbers cancel.
#include "net/RoundUnrolling.h"

#include <algorithm>
#include <cmath>

namespace roundnet {

using planemath::Cross3;
using planemath::Dot3;
using planemath::Length3;
using roundsolid::Circle;

namespace {

constexpr double pi = 3.14159265358979323846;
// An arc turning through less than this is drawn as its chord: it strays
// from it by less than a ten-millionth of its length.
constexpr double straightTurn = 1e-6;

Vec Unit(const Vec& a) {
    const double length = Length3(a);
    return length > 0.0 ? (1.0 / length) * a : Vec{};
}

// sin(x) / x and (1 - cos x) / x, without dividing by a tiny x.
double SinOver(double x) { return std::fabs(x) < 1e-4 ? 1.0 - x * x / 6.0 : std::sin(x) / x; }
double VersineOver(double x) { return std::sin(0.5 * x) * SinOver(0.5 * x); }

// The signed angle that turns p into q's direction about the unit direction d.
double AngleAbout(const Vec& p, const Vec& q, const Vec& d) {
    return std::atan2(Dot3(Cross3(p, q), d), Dot3(p, q));
}

// `circle` turned by `angle` about the line through a along the unit direction d.
Circle TurnedCircle(const Circle& circle, const Vec& a, const Vec& d, double angle) {
    const Vec origin{};
    return Circle{planemath::TurnedAbout(circle.centre, a, d, angle),
                  planemath::TurnedAbout(circle.u, origin, d, angle),
                  planemath::TurnedAbout(circle.v, origin, d, angle)};
}

}  // namespace

Unrolling Unroll(const roundsolid::Body& body, const Circle& baseCircle, double opening) {
    Unrolling net;
    const double t = std::clamp(opening, 0.0, 1.0);
    const double h = body.Height();
    const Vec axis = body.Axis();
    const Vec u = Unit(baseCircle.u);
    net.baseRadius = body.baseRadius;
    net.topRadius = body.topRadius;
    net.slant = std::hypot(h, body.baseRadius - body.topRadius);
    const double k = (body.baseRadius - body.topRadius) / net.slant;
    net.foot = baseCircle.centre + baseCircle.u;
    net.along = (h / net.slant) * axis - k * u;
    // The outward normal of the plane touching the solid along the stay generator.
    const Vec out = k * axis + (h / net.slant) * u;
    net.tangent = Unit(baseCircle.v);
    // The base edge's curvature times r0 runs from 1 to |k|; the rolled cone's
    // sine is k over it, and 0 for a cylinder whatever the opening.
    const double bend = (1.0 - t) + t * std::fabs(k);
    net.curvature = bend / body.baseRadius;
    net.sine = k == 0.0 ? 0.0 : std::clamp(k / bend, -1.0, 1.0);
    net.cosine = std::sqrt(1.0 - net.sine * net.sine);
    net.axis = net.cosine * net.along + net.sine * out;
    net.radius = net.cosine * out - net.sine * net.along;
    // Each disc turns from its place on the solid to beyond the sheet's edge.
    const Circle base = baseCircle;
    const Circle top = body.TopCircle(baseCircle.u);
    const Vec head = net.foot + net.slant * net.along;
    net.baseDisc = TurnedCircle(base, net.foot, net.tangent,
                                t * AngleAbout(-1.0 * u, -1.0 * net.along, net.tangent));
    net.topDisc = TurnedCircle(top, head, net.tangent,
                               t * AngleAbout(-1.0 * u, net.along, net.tangent));
    return net;
}

Vec Unrolling::SheetPoint(double distance, double arc) const {
    const double turn = curvature * arc;
    const Vec edge = foot + (arc * SinOver(turn)) * tangent - (arc * VersineOver(turn)) * radius;
    const Vec spoke = std::cos(turn) * radius + std::sin(turn) * tangent;
    return edge + distance * (cosine * axis - sine * spoke);
}

std::vector<RoundCurve> Unrolling::Curves() const {
    std::vector<RoundCurve> curves;
    const double halfArc = pi * baseRadius;
    const double halfTurn = curvature * halfArc;
    // The sheet's edges along the base and the top: arcs about the rolled
    // cone's axis, of radius 1/curvature and that less the slant times the sine.
    const auto edge = [&](double distance, double edgeRadius) {
        if (2.0 * halfTurn < straightTurn) {
            curves.push_back(RoundCurve::Straight(SheetPoint(distance, -halfArc),
                                           SheetPoint(distance, halfArc)));
            return;
        }
        const Vec centre = foot - (1.0 / curvature) * radius + (distance * cosine) * axis;
        curves.push_back(RoundCurve::Arc(Circle{centre, edgeRadius * radius, edgeRadius * tangent},
                                  -halfTurn, halfTurn));
    };
    edge(0.0, 1.0 / curvature);
    if (topRadius > 0.0) edge(slant, 1.0 / curvature - slant * sine);
    for (double arc : {-halfArc, halfArc})
        curves.push_back(RoundCurve::Straight(SheetPoint(0.0, arc), SheetPoint(slant, arc)));
    curves.push_back(RoundCurve::Arc(baseDisc, 0.0, 2.0 * pi));
    if (topRadius > 0.0) curves.push_back(RoundCurve::Arc(topDisc, 0.0, 2.0 * pi));
    return curves;
}

}  // namespace roundnet
