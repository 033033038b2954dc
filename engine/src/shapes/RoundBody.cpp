// Round solids in world coordinates: construction, rays, outlines, measures.
#include "shapes/RoundBody.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "measure/MeasureMath.h"

namespace roundsolid {

using planemath::Cross3;
using planemath::Det3;
using planemath::Dot3;
using planemath::Length3;

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double infinity = std::numeric_limits<double>::infinity();
// The ground's normal: the sphere's equator lies across it.
const Vec worldUp{0.0, 0.0, 1.0, 0.0};

Vec Scaled(const Vec& a, double s) { return s * a; }

// Divided rather than multiplied by the reciprocal, so a direction along a
// world axis comes out as exactly 0 and ±1 (x / x is 1, x * (1 / x) need not be).
Vec Unit(const Vec& a) {
    const double length = Length3(a);
    return length > 0.0 ? Vec{a.x / length, a.y / length, a.z / length, a.w / length} : Vec{};
}

bool Finite(const Vec& a) { return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z); }

// A unit direction across `axis`: the part of `start` across it, else the
// world axis least along it, made perpendicular.
Vec Across(const Vec& axis, const Vec& start) {
    const Vec part = start - Scaled(axis, Dot3(start, axis));
    if (Length3(part) > 1e-9 * std::max(1.0, Length3(start))) return Unit(part);
    const Vec x{1.0, 0.0, 0.0, 0.0}, y{0.0, 1.0, 0.0, 0.0};
    const Vec pick = std::fabs(axis.x) < std::fabs(axis.y) ? x : y;
    return Unit(pick - Scaled(axis, Dot3(pick, axis)));
}

// The distance of p from the line through a along the unit direction `axis`.
double DistanceFromLine(const Vec& p, const Vec& a, const Vec& axis) {
    const Vec d = p - a;
    return Length3(d - Scaled(axis, Dot3(d, axis)));
}

Built Failed(Failure why) {
    Built built;
    built.failure = why;
    return built;
}

// A solid of revolution from its centres and radii, or why there is none.
Built Revolution(const Vec& base, const Vec& top, double baseRadius, double topRadius, double size,
                 bool apex) {
    const double zero = measure::ZeroLength(size);
    if (!(Length3(top - base) > zero)) return Failed(Failure::AxisTooShort);
    if (!(baseRadius > zero) || (!apex && !(topRadius > zero))) return Failed(Failure::RadiusZero);
    Built built;
    built.body.base = base;
    built.body.top = top;
    built.body.baseRadius = baseRadius;
    built.body.topRadius = apex ? 0.0 : topRadius;
    return built;
}

bool AllFinite(std::initializer_list<Vec> points) {
    return std::all_of(points.begin(), points.end(), Finite);
}

// Solves the n x n system (row-major, n <= 4) by elimination with partial
// pivoting; false when a pivot is below `tiny` times the largest entry.
bool Solve(double m[4][5], int n, double tiny) {
    double largest = 0.0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) largest = std::max(largest, std::fabs(m[i][j]));
    if (!(largest > 0.0)) return false;
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        for (int row = col + 1; row < n; ++row)
            if (std::fabs(m[row][col]) > std::fabs(m[pivot][col])) pivot = row;
        if (!(std::fabs(m[pivot][col]) > tiny * largest)) return false;
        for (int j = 0; j <= n; ++j) std::swap(m[col][j], m[pivot][j]);
        for (int row = 0; row < n; ++row) {
            if (row == col) continue;
            const double f = m[row][col] / m[col][col];
            for (int j = col; j <= n; ++j) m[row][j] -= f * m[col][j];
        }
    }
    for (int i = 0; i < n; ++i) m[i][n] /= m[i][i];
    return true;
}

// The stretch of s where a*s^2 + 2*b*s + c <= 0 and m + n*s >= 0, for the
// convex lateral part of a solid of revolution (a cone's own nappe).
std::optional<Stretch> LateralStretch(double a, double b, double c, double m, double n) {
    double lo = -infinity, hi = infinity;
    const double scale = std::fabs(a) + std::fabs(b) + std::fabs(c);
    if (std::fabs(a) <= 1e-14 * scale) {
        if (std::fabs(b) <= 1e-14 * scale) {
            if (c > 0.0) return std::nullopt;
        } else if (b > 0.0) {
            hi = -c / (2.0 * b);
        } else {
            lo = -c / (2.0 * b);
        }
    } else {
        const double disc = b * b - a * c;
        if (a > 0.0) {
            if (disc < 0.0) return std::nullopt;
            const double root = std::sqrt(disc);
            lo = (-b - root) / a;
            hi = (-b + root) / a;
        } else if (disc > 0.0) {
            // Outside the roots; the side where the nappe opens is the solid's.
            const double root = std::sqrt(disc);
            const double r1 = (-b - root) / a, r2 = (-b + root) / a;
            if (n > 0.0)
                lo = std::max(r1, r2);
            else
                hi = std::min(r1, r2);
        }
    }
    if (n > 0.0)
        lo = std::max(lo, -m / n);
    else if (n < 0.0)
        hi = std::min(hi, -m / n);
    else if (m < 0.0)
        return std::nullopt;
    if (!(lo <= hi)) return std::nullopt;
    return Stretch{lo, hi};
}

}  // namespace

Vec Circle::At(double t) const { return centre + Scaled(u, std::cos(t)) + Scaled(v, std::sin(t)); }

double Body::Height() const { return sphere ? 0.0 : Length3(top - base); }

Vec Body::Axis() const { return sphere ? worldUp : Unit(top - base); }

Circle Body::BaseCircle(const Vec& start) const {
    const Vec axis = Axis();
    const Vec u = Across(axis, start);
    const Vec v = Cross3(axis, u);
    return Circle{base, Scaled(u, baseRadius), Scaled(v, baseRadius)};
}

Circle Body::TopCircle(const Vec& start) const {
    const Vec axis = Axis();
    const Vec u = Across(axis, start);
    const Vec v = Cross3(axis, u);
    return Circle{top, Scaled(u, topRadius), Scaled(v, topRadius)};
}

double Body::Size() const {
    const double extent = std::max({baseRadius, topRadius, Height()});
    return std::max(extent, measure::CoordinateSize({base, top}));
}

Built Cylinder(const Vec& base, const Vec& top, const Vec& onBase) {
    if (!AllFinite({base, top, onBase})) return Failed(Failure::Undefined);
    const double r = DistanceFromLine(onBase, base, Unit(top - base));
    return Revolution(base, top, r, r, measure::CoordinateSize({base, top, onBase}), false);
}

Built Cone(const Vec& base, const Vec& apex, const Vec& onBase) {
    if (!AllFinite({base, apex, onBase})) return Failed(Failure::Undefined);
    const double r = DistanceFromLine(onBase, base, Unit(apex - base));
    return Revolution(base, apex, r, 0.0, measure::CoordinateSize({base, apex, onBase}), true);
}

Built Frustum(const Vec& base, const Vec& top, const Vec& onBase, const Vec& onTop) {
    if (!AllFinite({base, top, onBase, onTop})) return Failed(Failure::Undefined);
    const Vec axis = Unit(top - base);
    return Revolution(base, top, DistanceFromLine(onBase, base, axis),
                      DistanceFromLine(onTop, base, axis),
                      measure::CoordinateSize({base, top, onBase, onTop}), false);
}

Built Sphere(const Vec& centre, const Vec& onSphere) {
    if (!AllFinite({centre, onSphere})) return Failed(Failure::Undefined);
    const double r = Length3(onSphere - centre);
    if (!(r > measure::ZeroLength(measure::CoordinateSize({centre, onSphere}))))
        return Failed(Failure::RadiusZero);
    Built built;
    built.body.sphere = true;
    built.body.base = centre;
    built.body.top = centre;
    built.body.baseRadius = r;
    return built;
}

Built Circumsphere(const Vec& a, const Vec& b, const Vec& c, const Vec& d) {
    if (!AllFinite({a, b, c, d})) return Failed(Failure::Undefined);
    const Vec B = b - a, C = c - a, D = d - a;
    const double det = Det3(B, C, D);
    const double widest =
        std::max({Length3(Cross3(B, C)), Length3(Cross3(C, D)), Length3(Cross3(D, B))});
    // det / widest is the height of the tetrahedron over its largest face.
    const double zero = measure::ZeroLength(measure::CoordinateSize({a, b, c, d}));
    if (!(widest > 0.0) || !(std::fabs(det) > zero * widest)) return Failed(Failure::Coplanar);
    const Vec x = Scaled(Scaled(Cross3(C, D), Dot3(B, B)) + Scaled(Cross3(D, B), Dot3(C, C)) +
                             Scaled(Cross3(B, C), Dot3(D, D)),
                         0.5 / det);
    Built built;
    built.body.sphere = true;
    built.body.base = a + x;
    built.body.top = built.body.base;
    built.body.baseRadius = Length3(x);
    return built;
}

Built CircumsphereOf(const std::vector<Vec>& vertices) {
    if (vertices.size() < 4) return Failed(Failure::Coplanar);
    for (const Vec& v : vertices)
        if (!Finite(v)) return Failed(Failure::Undefined);
    // Four vertices spread as widely as the solid allows decide the sphere.
    const Vec& p0 = vertices.front();
    const auto farthest = [&](auto distance) {
        return *std::max_element(vertices.begin(), vertices.end(), [&](const Vec& x, const Vec& y) {
            return distance(x) < distance(y);
        });
    };
    const Vec p1 = farthest([&](const Vec& p) { return Length3(p - p0); });
    const Vec axis = Unit(p1 - p0);
    const Vec p2 = farthest([&](const Vec& p) { return DistanceFromLine(p, p0, axis); });
    const Vec normal = Unit(Cross3(p1 - p0, p2 - p0));
    const Vec p3 = farthest([&](const Vec& p) { return std::fabs(Dot3(p - p0, normal)); });
    Built built = Circumsphere(p0, p1, p2, p3);
    if (built.failure != Failure::None) return built;
    const double tolerance = 1e-6 * std::max(Length3(p1 - p0), 1e-300);
    for (const Vec& v : vertices)
        if (std::fabs(Length3(v - built.body.base) - built.body.baseRadius) > tolerance)
            return Failed(Failure::NotOnOneSphere);
    return built;
}

Built InsphereOf(const std::vector<std::vector<Vec>>& faces) {
    if (faces.size() < 4) return Failed(Failure::NoInsphere);
    Vec inside;
    std::size_t corners = 0;
    double extent = 0.0;
    for (const auto& face : faces)
        for (const Vec& p : face) {
            if (!Finite(p)) return Failed(Failure::Undefined);
            inside = inside + p;
            ++corners;
        }
    inside = Scaled(inside, 1.0 / double(corners));
    for (const auto& face : faces)
        for (const Vec& p : face) extent = std::max(extent, Length3(p - inside));
    // Each face plane as a unit outward normal n and offset e: n.x + e = 0.
    struct Plane {
        Vec n;
        double e;
    };
    std::vector<Plane> planes;
    for (const auto& face : faces) {
        if (face.size() < 3) return Failed(Failure::NoInsphere);
        Vec normal, centre;
        for (std::size_t i = 0; i < face.size(); ++i) {
            normal = normal + Cross3(face[i], face[(i + 1) % face.size()]);
            centre = centre + face[i];
        }
        centre = Scaled(centre, 1.0 / double(face.size()));
        Vec n = Unit(normal);
        if (!(Length3(normal) > 0.0)) return Failed(Failure::NoInsphere);
        if (Dot3(n, inside - centre) > 0.0) n = Scaled(n, -1.0);
        planes.push_back({n, -Dot3(n, centre)});
    }
    // Least squares for n.c + e = -r over every face: the sphere, if any,
    // satisfies all of them exactly.
    double m[4][5] = {};
    for (const Plane& p : planes) {
        const double row[4] = {p.n.x, p.n.y, p.n.z, 1.0};
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) m[i][j] += row[i] * row[j];
            m[i][4] += row[i] * -p.e;
        }
    }
    if (!Solve(m, 4, 1e-12)) return Failed(Failure::NoInsphere);
    const Vec centre{m[0][4], m[1][4], m[2][4], 0.0};
    const double r = m[3][4];
    const double tolerance = 1e-6 * std::max(extent, 1e-300);
    if (!(r > tolerance)) return Failed(Failure::NoInsphere);
    for (const Plane& p : planes)
        if (std::fabs(Dot3(p.n, centre) + p.e + r) > tolerance) return Failed(Failure::NoInsphere);
    Built built;
    built.body.sphere = true;
    built.body.base = centre;
    built.body.top = centre;
    built.body.baseRadius = r;
    return built;
}

std::optional<Stretch> LineThrough(const Body& body, const Vec& q, const Vec& w) {
    if (body.sphere) {
        const Vec d = q - body.base;
        const double a = Dot3(w, w), b = Dot3(w, d);
        const double c = Dot3(d, d) - body.baseRadius * body.baseRadius;
        const double disc = b * b - a * c;
        if (!(a > 0.0) || disc < 0.0) return std::nullopt;
        const double root = std::sqrt(disc);
        return Stretch{(-b - root) / a, (-b + root) / a};
    }
    const Vec axis = body.Axis();
    const double h = body.Height();
    const double sq = Dot3(q - body.base, axis), sw = Dot3(w, axis);
    // Between the planes of the two circles.
    double lo = -infinity, hi = infinity;
    if (std::fabs(sw) <= 1e-15 * Length3(w)) {
        if (sq < 0.0 || sq > h) return std::nullopt;
    } else {
        const double s0 = -sq / sw, s1 = (h - sq) / sw;
        lo = std::min(s0, s1);
        hi = std::max(s0, s1);
    }
    // Within the radius r0 + k*(height above the base).
    const double k = (body.topRadius - body.baseRadius) / h;
    const double m = body.baseRadius + k * sq, n = k * sw;
    const Vec p = (q - body.base) - Scaled(axis, sq);
    const Vec v = w - Scaled(axis, sw);
    const std::optional<Stretch> lateral =
        LateralStretch(Dot3(v, v) - n * n, Dot3(p, v) - m * n, Dot3(p, p) - m * m, m, n);
    if (!lateral) return std::nullopt;
    lo = std::max(lo, lateral->enter);
    hi = std::min(hi, lateral->leave);
    if (!(lo <= hi)) return std::nullopt;
    return Stretch{lo, hi};
}

std::vector<Generator> OutlineGenerators(const Body& body, const Vec& w) {
    if (body.sphere) return {};
    const Vec axis = body.Axis();
    // The radial unit direction e of a generator has e.w = kappa, from the
    // normal h*e + (r0 - r1)*axis being across w; e is the unit part of w
    // across the axis (of length rho) turned about the axis by the angle
    // whose cosine is kappa / rho. Worked out from unit vectors rather than an angle, so a
    // view along a world axis gives generators exactly on the circle's extremes.
    const Vec across = w - Scaled(axis, Dot3(w, axis));
    const double rho = Length3(across);
    const double kappa = -(body.baseRadius - body.topRadius) * Dot3(axis, w) / body.Height();
    if (!(rho > 1e-12 * Length3(w)) || !(std::fabs(kappa) < rho * (1.0 - 1e-12))) return {};
    const Vec toward = Unit(across);
    const Vec side = Unit(Cross3(axis, toward));
    const double c = kappa / rho, s = std::sqrt(1.0 - c * c);
    std::vector<Generator> generators;
    for (const double sign : {-1.0, 1.0}) {
        const Vec e = Scaled(toward, c) + Scaled(side, sign * s);
        generators.push_back(
            {body.base + Scaled(e, body.baseRadius), body.top + Scaled(e, body.topRadius)});
    }
    return generators;
}

Circle SphereOutline(const Body& body, const Vec& w) {
    const Vec across = Unit(w);
    const Vec u = Across(across, worldUp);
    const Vec v = Cross3(across, u);
    return Circle{body.base, Scaled(u, body.baseRadius), Scaled(v, body.baseRadius)};
}

Measures MeasuresOf(const Body& body) {
    const double r0 = body.baseRadius, r1 = body.topRadius;
    Measures m{};
    if (body.sphere) {
        m.surfaceArea = 4.0 * pi * r0 * r0;
        m.volume = 4.0 / 3.0 * pi * r0 * r0 * r0;
        return m;
    }
    const double h = body.Height();
    m.slant = std::hypot(h, r0 - r1);
    m.baseArea = pi * r0 * r0;
    m.topArea = pi * r1 * r1;
    m.lateralArea = pi * (r0 + r1) * m.slant;
    m.surfaceArea = m.baseArea + m.topArea + m.lateralArea;
    m.volume = pi * h * (r0 * r0 + r0 * r1 + r1 * r1) / 3.0;
    return m;
}

}  // namespace roundsolid
