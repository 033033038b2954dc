// The view values, projection and reverse mappings.
#include "view/ViewState.h"

#include <cmath>

#include "math/AngleTables.h"

ViewState& View() {
    static ViewState view;
    return view;
}

namespace {

bool SameMatrix(const Matrix3& a, const Matrix3& b) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (a.m[i][j] != b.m[i][j]) return false;
    return true;
}

}  // namespace

bool SameMatrices(const ViewState& a, const ViewState& b) {
    return SameMatrix(a.viewMatrix, b.viewMatrix) && SameMatrix(a.inverseMatrix, b.inverseMatrix);
}

namespace {

// Truncates toward zero like a plain cast, but far-away positions (chains of
// dependent points can reach any size) saturate instead of overflowing the int,
// and NaN maps to 0. The line writer clips whatever lies off the window.
int ToPixel(double value) {
    if (!(value > -PixelRange)) return value != value ? 0 : static_cast<int>(-PixelRange);
    if (!(value < PixelRange)) return static_cast<int>(PixelRange);
    return static_cast<int>(value);
}

}  // namespace

WindowPosition ProjectExact(const Point3D& p) {
    const ViewState& v = View();
    return {static_cast<double>(v.originX) + static_cast<double>(v.unitX) * p.y,
            static_cast<double>(v.originY) - static_cast<double>(v.unitY) * p.z};
}

WindowPoint Project(const Point3D& p) {
    const WindowPosition exact = ProjectExact(p);
    return {ToPixel(exact.x), ToPixel(exact.y)};
}

void ToView(Point3D& p) { p = Apply(View().viewMatrix, p); }

void ToWorld(Point3D& p) { p = Apply(View().inverseMatrix, p); }

namespace {

bool BuildMatrices(float ca, float sa, float cb, float sb) {
    ViewState& v = View();
    v.viewMatrix.m[0][0] = ca * cb;
    v.viewMatrix.m[0][1] = sa * cb;
    v.viewMatrix.m[0][2] = sb;
    v.viewMatrix.m[1][0] = -sa;
    v.viewMatrix.m[1][1] = ca;
    v.viewMatrix.m[1][2] = 0.0f;
    v.viewMatrix.m[2][0] = -ca * sb;
    v.viewMatrix.m[2][1] = -sa * sb;
    v.viewMatrix.m[2][2] = cb;
    return Invert3x3(v.viewMatrix, v.inverseMatrix);
}

}  // namespace

bool SetViewAngles(int azimuth, int elevation) {
    const int a = WrapAngle(azimuth);
    const int b = WrapAngle(elevation);
    return BuildMatrices(CosTable[a], SinTable[a], CosTable[b], SinTable[b]);
}

int SetViewDirection(float x, float y, float z, float w) {
    View().viewDirection = Point3D(x, y, z, w);
    const float r = std::sqrt(x * x + y * y);
    float ca = 1.0f, sa = 0.0f;
    if (r != 0.0f) {
        ca = x / r;
        sa = y / r;
    }
    const float len = std::sqrt(z * z + r * r);
    if (len == 0.0f) return 1;
    BuildMatrices(ca, sa, r / len, z / len);
    return 1;
}

void SetObliqueView() {
    // Screen right and screen up each lose k times the world x; depth is world x.
    const float k = static_cast<float>(std::sqrt(2.0) / 4.0);
    ViewState& v = View();
    v.viewMatrix = Matrix3();
    v.viewMatrix.m[1][0] = -k;
    v.viewMatrix.m[2][0] = -k;
    // The inverse adds them back: exact, with no inversion to round.
    v.inverseMatrix = Matrix3();
    v.inverseMatrix.m[1][0] = k;
    v.inverseMatrix.m[2][0] = k;
}

void SetRotationView(const Matrix3& worldToView) {
    ViewState& v = View();
    v.viewMatrix = worldToView;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) v.inverseMatrix.m[i][j] = worldToView.m[j][i];
}

void SetUnit(int unitX, int unitY) {
    // Window points would divide by a unit of 0 on their way into the view.
    if (unitX < 1 || unitY < 1) return;
    View().unitX = static_cast<float>(unitX);
    View().unitY = static_cast<float>(unitY);
}

bool ScreenToWorldAtHeight(int X, int Y, float h, float& x, float& y) {
    const ViewState& v = View();
    const auto& m = v.viewMatrix.m;
    const float u = (X - v.originX) / v.unitX - m[1][2] * h;
    const float w = (v.originY - Y) / v.unitY - m[2][2] * h;
    return Solve2x2(m[1][0], m[1][1], u, m[2][0], m[2][1], w, x, y);
}

Point3D ScreenToView(int X, int Y) {
    const ViewState& v = View();
    return {0.0f, (X - v.originX) / v.unitX, (v.originY - Y) / v.unitY, 1.0f};
}

void ScreenToSidePlane(int X, int Y, float& y, float& z) {
    const ViewState& v = View();
    const auto& m = v.viewMatrix.m;
    const float u = (X - v.originX) / v.unitX;
    const float w = (v.originY - Y) / v.unitY;
    Solve2x2(m[1][1], m[1][2], u, m[2][1], m[2][2], w, y, z);
}

float HeightDelta(int X0, int Y0, int X1, int Y1) {
    float y0 = 0.0f, z0 = 0.0f, y1 = 0.0f, z1 = 0.0f;
    ScreenToSidePlane(X0, Y0, y0, z0);
    ScreenToSidePlane(X1, Y1, y1, z1);
    return z1 - z0;
}
