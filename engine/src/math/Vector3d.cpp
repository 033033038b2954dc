// Turns about an axis in double precision.
#include "math/Vector3d.h"

#include <cmath>

#include "math/AngleTables.h"

Vector3d TurnAbout(const Vector3d& p, const Vector3d& pivot, const Vector3d& direction,
                   int angle) {
    const double length =
        std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
    if (!(length > 0.0) || !std::isfinite(length)) return p;
    const double ux = direction.x / length, uy = direction.y / length, uz = direction.z / length;
    const int i = WrapAngle(angle);
    if (i == 0) return p;
    // The table entries, rounded to float, miss c^2 + s^2 = 1 by up to about
    // 1e-7; scaled back onto the circle, a turn keeps every distance to the
    // axis even when turns are built one on another.
    const double norm = std::hypot(static_cast<double>(CosTable[i]), SinTable[i]);
    const double c = CosTable[i] / norm, s = SinTable[i] / norm, t = 1.0 - c;
    const Vector3d v = p - pivot;
    // The rows of AxisRotation (Matrix3.h), applied to v.
    return {(t * ux * ux + c) * v.x + (t * ux * uy + s * uz) * v.y + (t * ux * uz - s * uy) * v.z +
                pivot.x,
            (t * ux * uy - s * uz) * v.x + (t * uy * uy + c) * v.y + (t * uy * uz + s * ux) * v.z +
                pivot.y,
            (t * ux * uz + s * uy) * v.x + (t * uy * uz - s * ux) * v.y + (t * uz * uz + c) * v.z +
                pivot.z};
}

bool AlmostEqual(const Vector3d& a, const Vector3d& b) {
    const auto close = [](double u, double v) {
        return std::fabs(u - v) <= 1e-12 * std::fmax(1.0, std::fmax(std::fabs(u), std::fabs(v)));
    };
    return close(a.x, b.x) && close(a.y, b.y) && close(a.z, b.z);
}
