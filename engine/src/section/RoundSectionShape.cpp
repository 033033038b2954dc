#include "section/RoundSectionShape.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "measure/MeasureMath.h"

namespace roundsection {
namespace {

using planemath::Cross3;
using planemath::Dot3;
using planemath::Length3;
using roundsolid::Body;
using roundsolid::Circle;
using roundsolid::Vec;

constexpr double pi = 3.14159265358979323846;
constexpr double fullTurn = 2.0 * pi;

// Two unit directions across the unit normal n, and n, right-handed.
void Across(const Vec& n, Vec& e1, Vec& e2) {
    const Vec pick = std::fabs(n.x) < 0.9 ? Vec{1.0, 0.0, 0.0, 0.0} : Vec{0.0, 1.0, 0.0, 0.0};
    const Vec part = pick - Dot3(pick, n) * n;
    e1 = (1.0 / Length3(part)) * part;
    e2 = Cross3(n, e1);
}

// The integral of f over [a, b]: five-point Gauss-Legendre panels, each
// halved until its halves agree with it within `tolerance` (or it is 2^-50
// of a first panel). The integrands here are smooth along each arc; the
// halving follows a conic whose pace changes fast near a plane almost
// through the apex.
double Integrate(const std::function<double(double)>& f, double a, double b, double tolerance) {
    static const double nodes[] = {0.0, 0.5384693101056831, -0.5384693101056831, 0.9061798459386640,
                                   -0.9061798459386640};
    static const double weights[] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665,
                                     0.2369268850561891, 0.2369268850561891};
    const auto panel = [&](double lo, double hi) {
        const double mid = 0.5 * (lo + hi), half = 0.5 * (hi - lo);
        double sum = 0.0;
        for (int i = 0; i < 5; ++i) sum += weights[i] * f(mid + half * nodes[i]);
        return sum * half;
    };
    struct Panel {
        double lo, hi, whole;
        int depth;
    };
    constexpr int firstPanels = 16;
    std::vector<Panel> pending;
    for (int i = 0; i < firstPanels; ++i) {
        const double lo = a + (b - a) * i / firstPanels;
        const double hi = i + 1 == firstPanels ? b : a + (b - a) * (i + 1) / firstPanels;
        pending.push_back({lo, hi, panel(lo, hi), 0});
    }
    double total = 0.0;
    while (!pending.empty()) {
        const Panel p = pending.back();
        pending.pop_back();
        const double mid = 0.5 * (p.lo + p.hi);
        const double left = panel(p.lo, mid), right = panel(mid, p.hi);
        if (p.depth >= 50 || std::fabs(left + right - p.whole) <= tolerance) {
            total += left + right;
            continue;
        }
        pending.push_back({p.lo, mid, left, p.depth + 1});
        pending.push_back({mid, p.hi, right, p.depth + 1});
    }
    return total;
}

// The outline is a closed curve, a polygon, or arcs joined by chords; area
// and perimeter follow from the outline in its order (Green's formula
// about the plane's origin for the area).
struct Outline {
    const Vec& origin;
    const Vec& normal;
    double size;
    Section section;
    double twiceArea = 0.0;

    void AddStraight(const Vec& a, const Vec& b) {
        section.curves.push_back(RoundCurve::Straight(a, b));
        twiceArea += Dot3(normal, Cross3(a - origin, b - origin));
        section.perimeter += Length3(b - a);
    }
    void AddArc(const RoundCurve& arc) {
        section.curves.push_back(arc);
        const double tolerance = 1e-13 * size;
        twiceArea += Integrate(
            [&](double t) { return Dot3(normal, Cross3(arc.At(t) - origin, arc.Velocity(t))); },
            arc.t0, arc.t1, tolerance * size);
        section.perimeter += Integrate([&](double t) { return Length3(arc.Velocity(t)); }, arc.t0,
                                       arc.t1, tolerance);
    }
    // The section, with the area its outline encloses unless given exactly.
    Section Done(std::optional<double> exactArea = std::nullopt) {
        section.area = exactArea ? *exactArea : 0.5 * std::fabs(twiceArea);
        return section;
    }
};

// A whole circle: its own exact measures.
Section CircleSection(const Circle& circle) {
    Section section;
    section.curves.push_back(RoundCurve::Arc(circle, 0.0, fullTurn));
    const double r = Length3(circle.u);
    section.area = pi * r * r;
    section.perimeter = fullTurn * r;
    return section;
}

std::optional<Section> SphereSection(const Body& body, const Vec& origin, const Vec& normal,
                                     double zero) {
    const double d = Dot3(normal, body.base - origin), r = body.baseRadius;
    if (!(r - std::fabs(d) > zero)) return std::nullopt;
    const double rho = std::sqrt((r - d) * (r + d));
    Vec e1, e2;
    Across(normal, e1, e2);
    return CircleSection(Circle{body.base - d * normal, rho * e1, rho * e2});
}

}  // namespace

std::optional<Section> SectionOf(const Body& body, const Vec& origin, const Vec& normal) {
    const double size = body.Size();
    const double zero = measure::ZeroLength(size);
    if (body.sphere) return SphereSection(body, origin, normal, zero);

    // The base circle starts down the plane's slope: along it the plane's
    // value is beta0 - R cos φ, and on the top circle tau0 - k R cos φ.
    const Circle base = body.BaseCircle(-1.0 * normal);
    const Circle top = body.TopCircle(-1.0 * normal);
    const double k = body.topRadius / body.baseRadius;
    const auto f = [&](const Vec& x) { return Dot3(normal, x - origin); };
    const double beta0 = f(body.base), tau0 = f(body.top);
    const double beta1 = Dot3(normal, base.u), beta2 = Dot3(normal, base.v);
    const double R = std::max(0.0, -beta1);

    // A plane that holds a base cuts that whole base.
    if (std::fabs(beta0) <= zero && R <= zero) return CircleSection(base);
    if (k > 0.0 && std::fabs(tau0) <= zero && k * R <= zero) return CircleSection(top);
    // Only a plane with some of the solid on each side cuts it.
    const double highest = std::max(beta0 + R, tau0 + k * R);
    const double lowest = std::min(beta0 - R, tau0 - k * R);
    if (!(highest > zero && lowest < -zero)) return std::nullopt;

    Outline outline{origin, normal, size, Section{}};
    // The plane's value at the top end of a generator whose base end lies on
    // it: zero for a plane through the apex, which then holds whole generators.
    const double delta = tau0 - k * beta0;
    if (std::fabs(delta) <= zero) {
        const double at = std::acos(std::clamp(beta0 / R, -1.0, 1.0));
        const Vec b0 = base.At(-at), b1 = base.At(at);
        outline.AddStraight(b0, b1);
        if (k > 0.0) {
            const Vec t1 = top.At(at), t0 = top.At(-at);
            outline.AddStraight(b1, t1);
            outline.AddStraight(t1, t0);
            outline.AddStraight(t0, b0);
        } else {
            outline.AddStraight(b1, body.top);
            outline.AddStraight(body.top, b0);
        }
        return outline.Done();
    }

    // The generator at φ crosses the plane within the solid where its ends
    // lie on either side: c = cos φ between the roots of beta0 - R c and
    // tau0 - k R c (for a cone, on the side of the base root away from the apex).
    double lo = -HUGE_VAL, hi = HUGE_VAL;
    if (R > 0.0) {
        const double atBase = beta0 / R;
        if (k == 0.0) {
            (tau0 > 0.0 ? lo : hi) = atBase;
        } else {
            const double atTop = tau0 / (k * R);
            lo = std::min(atBase, atTop);
            hi = std::max(atBase, atTop);
        }
    }
    if (lo > 1.0 || hi < -1.0) return std::nullopt;
    const double first = hi >= 1.0 ? 0.0 : std::acos(hi), last = lo <= -1.0 ? pi : std::acos(lo);
    struct Span {
        double from, to;
    };
    std::vector<Span> spans;
    const bool closed = first == 0.0 && last == pi;
    if (closed)
        spans.push_back({0.0, fullTurn});
    else if (first == 0.0)
        spans.push_back({-last, last});
    else if (last == pi)
        spans.push_back({first, fullTurn - first});
    else
        spans = {{first, last}, {fullTurn - last, fullTurn - first}};

    // Where the plane divides the generator from B = base + U cos φ + V sin φ
    // to T: P = (f(B) (top - k base) - delta B) / ((1 - k) f(B) - delta).
    const Vec lifted = body.top - k * body.base;
    RoundCurve conic;
    conic.circle.centre = beta0 * lifted - delta * body.base;
    conic.circle.u = beta1 * lifted - delta * base.u;
    conic.circle.v = beta2 * lifted - delta * base.v;
    double w[3] = {(1.0 - k) * beta0 - delta, (1.0 - k) * beta1, (1.0 - k) * beta2};
    // The divisor keeps one sign along the arcs (it is zero only where a
    // whole generator lies in the plane); scaled to be positive and at most 1.
    const double middle = 0.5 * (spans[0].from + spans[0].to);
    const double sign = w[0] + w[1] * std::cos(middle) + w[2] * std::sin(middle) > 0.0 ? 1.0 : -1.0;
    const double scale = w[1] == 0.0 && w[2] == 0.0
                             ? 1.0 / w[0]
                             : sign / std::max({std::fabs(w[0]), std::fabs(w[1]), std::fabs(w[2])});
    conic.circle.centre = scale * conic.circle.centre;
    conic.circle.u = scale * conic.circle.u;
    conic.circle.v = scale * conic.circle.v;
    // A cylinder's sections, and any across the axis, are plain ellipses.
    if (w[1] != 0.0 || w[2] != 0.0)
        for (int i = 0; i < 3; ++i) conic.weight[i] = scale * w[i];

    for (std::size_t i = 0; i < spans.size(); ++i) {
        RoundCurve arc = conic;
        arc.t0 = spans[i].from;
        arc.t1 = spans[i].to;
        outline.AddArc(arc);
        if (!closed) {
            const Span& next = spans[(i + 1) % spans.size()];
            outline.AddStraight(arc.At(arc.t1), conic.At(next.from));
        }
    }
    if (!closed) return outline.Done();
    // An ellipse: the image of the unit circle under the map taking
    // (1, cos φ, sin φ) to (weight, numerator less weight times origin)
    // in the plane, whose area is π |det| / (w0² - w1² - w2²)^(3/2).
    Vec e1, e2;
    Across(normal, e1, e2);
    const double* weight = conic.weight;
    const Vec numerators[3] = {conic.circle.centre, conic.circle.u, conic.circle.v};
    double m[3][3];
    for (int j = 0; j < 3; ++j) {
        const Vec column = numerators[j] - weight[j] * origin;
        m[0][j] = weight[j];
        m[1][j] = Dot3(e1, column);
        m[2][j] = Dot3(e2, column);
    }
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    const double squared = weight[0] * weight[0] - weight[1] * weight[1] - weight[2] * weight[2];
    return outline.Done(pi * std::fabs(det) / (squared * std::sqrt(squared)));
}

}  // namespace roundsection
