// Matrix products, 3x3 inversion, the 2x2 solver and axis rotations.
#include "math/Matrix3.h"

#include <cmath>

#include "math/AngleTables.h"

// Multiplies, inverts and builds small matrices. Apply treats the point as a column vector, the
// two solvers divide by a determinant and refuse one that is too small, and AxisRotation reads the
// angle tables, so FillAngleTables has to run before it.
Point3D Apply(const Matrix3& m, const Point3D& p) {
    return {m.m[0][0] * p.x + m.m[0][1] * p.y + m.m[0][2] * p.z,
            m.m[1][0] * p.x + m.m[1][1] * p.y + m.m[1][2] * p.z,
            m.m[2][0] * p.x + m.m[2][1] * p.y + m.m[2][2] * p.z, p.w};
}

bool Invert3x3(const Matrix3& matrix, Matrix3& out) {
    const auto& m = matrix.m;
    const float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                      m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                      m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    // A NaN determinant is not "small": the comparison is false for it.
    if (std::fabs(static_cast<double>(det)) < 1e-5) return false;
    const double r = 1.0 / det;
    // The entries of m are still read while out is being written, so matrix and out must be
    // different objects.
    auto& o = out.m;
    o[0][0] = static_cast<float>(r * (m[1][1] * m[2][2] - m[1][2] * m[2][1]));
    o[0][1] = static_cast<float>(-r * (m[0][1] * m[2][2] - m[0][2] * m[2][1]));
    o[0][2] = static_cast<float>(r * (m[0][1] * m[1][2] - m[0][2] * m[1][1]));
    o[1][0] = static_cast<float>(-r * (m[1][0] * m[2][2] - m[1][2] * m[2][0]));
    o[1][1] = static_cast<float>(r * (m[0][0] * m[2][2] - m[0][2] * m[2][0]));
    o[1][2] = static_cast<float>(-r * (m[0][0] * m[1][2] - m[0][2] * m[1][0]));
    o[2][0] = static_cast<float>(r * (m[1][0] * m[2][1] - m[1][1] * m[2][0]));
    o[2][1] = static_cast<float>(-r * (m[0][0] * m[2][1] - m[0][1] * m[2][0]));
    o[2][2] = static_cast<float>(r * (m[0][0] * m[1][1] - m[0][1] * m[1][0]));
    return true;
}

// Cramer's rule. For x + y = 3 and x - y = 1 the determinant is -2, giving x = -4 / -2 = 2 and y =
// -2 / -2 = 1.
bool Solve2x2(float a, float b, float e, float c, float d, float f, float& x, float& y) {
    const float det = a * d - b * c;
    if (std::fabs(static_cast<double>(det)) < 1e-5) {
        x = y = 100000.0f;
        return false;
    }
    const double r = 1.0 / det;
    x = static_cast<float>((e * d - b * f) * r);
    y = static_cast<float>((a * f - e * c) * r);
    return true;
}

Matrix3 AxisRotation(const Point3D& d, int angle) {
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // An axis without a direction turns nothing: the identity, never NaN.
    if (!(length > 0.0f) || !std::isfinite(length)) return Matrix3();
    const float scale = 1.0f / length;
    const float ux = d.x * scale, uy = d.y * scale, uz = d.z * scale;
    const int i = WrapAngle(angle);
    // With unfilled tables c and s are 0 and t is 1, which would project onto the axis instead of
    // turning.
    const float c = CosTable[i], s = SinTable[i], t = 1.0f - c;
    Matrix3 r;
    // The signs of the s terms fix the sense of the turn: about +z by index 900, Apply takes (1,
    // 0, 0) to about (0, -1, 0). TurnAbout repeats these rows, so both must change together.
    r.m[0][0] = t * ux * ux + c;
    r.m[0][1] = t * ux * uy + s * uz;
    r.m[0][2] = t * ux * uz - s * uy;
    r.m[1][0] = t * ux * uy - s * uz;
    r.m[1][1] = t * uy * uy + c;
    r.m[1][2] = t * uy * uz + s * ux;
    r.m[2][0] = t * ux * uz + s * uy;
    r.m[2][1] = t * uy * uz - s * ux;
    r.m[2][2] = t * uz * uz + c;
    return r;
}
