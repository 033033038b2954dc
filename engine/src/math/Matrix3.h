// 3x3 float matrices (row-major), the two small solvers the view rests on, and
// the rotation about an axis used to turn points.
#pragma once

#include "math/Point3D.h"

struct Matrix3 {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
};

// m applied to the x, y, z of p; w is kept.
Point3D Apply(const Matrix3& m, const Point3D& p);

// Inverts m into out. A determinant below 1e-5 in size fails and leaves out as it was.
bool Invert3x3(const Matrix3& m, Matrix3& out);

// Solves a*x + b*y = e, c*x + d*y = f. A near-singular system (|det| < 1e-5)
// gives x = y = 100000, which puts the answer far outside any scene.
bool Solve2x2(float a, float b, float e, float c, float d, float f, float& x, float& y);

// The rotation by the angle index `angle` (tenths of a degree, wrapped into one
// turn) about direction d, taken from the angle tables. A zero direction gives
// the identity.
Matrix3 AxisRotation(const Point3D& d, int angle);
