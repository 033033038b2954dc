// Vector operations on Point3D.
#include "math/Point3D.h"

#include <cmath>

// Implements the products and lengths of four-component points; Dot includes the weight, but
// Length leaves it out.
Point3D Cross(const Point3D& a, const Point3D& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x, a.w + b.w};
}

float Dot(const Point3D& a, const Point3D& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

float Length(const Point3D& a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }

// The weight shrinks too: (0, 3, 4, 1) becomes (0, 0.6, 0.8, 0.2).
Point3D Normalized(const Point3D& a) { return (1.0f / Length(a)) * a; }
