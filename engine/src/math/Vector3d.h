// A position or direction in double precision, for the few computations that
// must not lose what float rounding would take away a little at every step:
// a free point's exact world position and turns that run for hours.
#pragma once

struct Vector3d {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline Vector3d operator+(const Vector3d& a, const Vector3d& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vector3d operator-(const Vector3d& a, const Vector3d& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vector3d Cross(const Vector3d& a, const Vector3d& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline bool operator==(const Vector3d& a, const Vector3d& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
inline bool operator!=(const Vector3d& a, const Vector3d& b) { return !(a == b); }

// Whether a and b differ by no more than rounding in double would make:
// 1e-12 of their size, or of 1 for small values.
bool AlmostEqual(const Vector3d& a, const Vector3d& b);

// `p` turned by the angle index `angle` (wrapped into one turn) about the line
// through `pivot` along `direction`, in the sense of AxisRotation. The cosine
// and sine come from the angle tables; the rest is worked out in double, and
// a turn by 0 is exactly no turn. A direction of zero length (or not finite)
// turns nothing.
Vector3d TurnAbout(const Vector3d& p, const Vector3d& pivot, const Vector3d& direction,
                   int angle);
