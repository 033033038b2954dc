// The free point and its registered coordinate record.
#include "shapes/PointNormal.h"

#include <cmath>

#include "math/AngleTables.h"
#include "math/Matrix3.h"
#include "shapes/CLine.h"
#include "view/ViewState.h"

PointNormal::PointNormal() { TakeRecord(Point3D(0.0f, 0.0f, 0.0f, 1.0f)); }

PointNormal::PointNormal(float x, float y, float z, float w) { TakeRecord(Point3D(x, y, z, w)); }

PointNormal::~PointNormal() {
    if (coordinates) ReleaseCoordinate(coordinates);
}

void PointNormal::TakeRecord(Point3D world) {
    ToView(world);
    if (coordinates) ReleaseCoordinate(coordinates);
    coordinates = CoordinateRecord(new Point3D(world));
    RegisterPointCoordinate(coordinates);
}

Point3D PointNormal::GetPosition() {
    return coordinates ? *coordinates : SentinelPosition();
}

void PointNormal::SetFromCoordinates(const Point3D* points, int count) {
    // Nothing to read: the point keeps its record rather than reading past the array.
    if (!points || count < 1) return;
    TakeRecord(points[0]);
}

int PointNormal::RotateAbout(CLine& axis, int angleTenths) {
    if (!coordinates || !axis.a || !axis.b) return 0;
    const Point3D d = axis.Direction();
    // A zero-length (or overflowing) axis has no direction; turning about it would write NaN.
    const float length = Length(d);
    if (!(length > 0.0f) || !std::isfinite(length)) return 0;
    const Matrix3 m = AxisRotation(d, WrapAngle(angleTenths));
    const Point3D anchor = axis.a->GetPosition();
    const Point3D turned = Apply(m, GetPosition() - anchor);
    SetX(turned.x + anchor.x);
    SetY(turned.y + anchor.y);
    SetZ(turned.z + anchor.z);
    return 1;
}

void PointNormal::SetZ(float z) {
    if (coordinates) coordinates->z = z;
}

void PointNormal::SetY(float y) {
    if (coordinates) coordinates->y = y;
}

void PointNormal::SetX(float x) {
    if (coordinates) coordinates->x = x;
}

void PointNormal::SetPosition(Point3D p) {
    SetX(p.x);
    SetY(p.y);
    SetZ(p.z);
}
