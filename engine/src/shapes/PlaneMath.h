// Double-precision vector helpers and the tolerances of the hidden-line tests.
//
// Positions and planes are stored as floats; the hidden-line tests evaluate
// them in double so that rounding stays far below the tolerances, and the
// tolerances (not rounding) decide whether a point lies on a plane or an
// outline. Plane values are not normalised (a face's normal is a cross product
// of two of its sides), so every plane tolerance is a distance multiplied by
// the length of the plane's normal.
#pragma once

#include <cmath>

#include "math/Point3D.h"

namespace planemath {

// A point within this distance of a plane lies on it (the plane tests' 1e-4).
constexpr double onPlaneDistance = 1e-4;
// A point within this distance of an outline lies on it (the inside tests' 1e-5).
constexpr double onOutlineDistance = 1e-5;
// A direction whose cosine with a plane's normal is below this runs parallel to the
// plane: over a scene some ten units deep it stays within the plane tolerance.
constexpr double parallelCosine = 1e-5;

struct Vec {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double w = 0.0;
};

inline Vec ToVec(const Point3D& p) { return {p.x, p.y, p.z, p.w}; }

inline Vec operator+(const Vec& a, const Vec& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
inline Vec operator-(const Vec& a, const Vec& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
inline Vec operator*(double s, const Vec& a) { return {s * a.x, s * a.y, s * a.z, s * a.w}; }

// All four components, so a plane dotted with a position gives its value there.
inline double Dot4(const Vec& a, const Vec& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
inline double Dot3(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec Cross3(const Vec& a, const Vec& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x, 0.0};
}
inline double Length3(const Vec& a) { return std::sqrt(Dot3(a, a)); }
// a . (b x c) over x, y, z.
inline double Det3(const Vec& a, const Vec& b, const Vec& c) { return Dot3(a, Cross3(b, c)); }

// p turned by `angle` about the line through a along the unit direction d
// (right-handed about d).
inline Vec TurnedAbout(const Vec& p, const Vec& a, const Vec& d, double angle) {
    const Vec r = p - a;
    const double c = std::cos(angle), s = std::sin(angle);
    return a + c * r + s * Cross3(d, r) + ((1.0 - c) * Dot3(d, r)) * d;
}

// The length of a plane's normal (a, b, c).
inline double NormalLength(const Point3D& plane) {
    return std::sqrt(double(plane.x) * plane.x + double(plane.y) * plane.y +
                     double(plane.z) * plane.z);
}

}  // namespace planemath
