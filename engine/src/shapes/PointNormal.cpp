// The free point and its registered coordinate record.
#include "shapes/PointNormal.h"

#include <cmath>

#include "change/ChangeCounters.h"
#include "math/AngleTables.h"
#include "shapes/CLine.h"
#include "view/ViewState.h"
#include "view/WorldPositions.h"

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
    CountChange(GeometryChange | DocumentChange);
}

Point3D PointNormal::GetPosition() { return ComputePosition(); }

Point3D PointNormal::ComputePosition() { return coordinates ? *coordinates : SentinelPosition(); }

void PointNormal::SetFromCoordinates(const Point3D* points, int count) {
    // Nothing to read: the point keeps its record rather than reading past the array.
    if (!points || count < 1) return;
    TakeRecord(points[0]);
}

int PointNormal::RotateAbout(CLine& axis, int angleTenths) {
    if (!coordinates || !axis.a || !axis.b) return 0;
    // A zero-length (or overflowing) axis has no direction; turning about it would write NaN.
    const float length = Length(axis.Direction());
    if (!(length > 0.0f) || !std::isfinite(length)) return 0;
    const Vector3d a = WorldPositionOf(*axis.a);
    const Vector3d b = WorldPositionOf(*axis.b);
    // A new run of turns begins when the axis has moved or something else has
    // moved the point since the last turn. An axis end that turns with the
    // figure (a solid turning about its own edge) moves by rounding only: that
    // is no move.
    if (!turn || !AlmostEqual(turn->axisA, a) || !AlmostEqual(turn->axisB, b) ||
        WorldOf(coordinates) != turn->placed) {
        if (!turn) turn.reset(new KeptTurn);
        *turn = KeptTurn{WorldOf(coordinates), a, b, {}, 0};
    }
    turn->angle = WrapAngle(turn->angle + WrapAngle(angleTenths));
    turn->placed = TurnAbout(turn->start, turn->axisA, turn->axisB - turn->axisA, turn->angle);
    PlaceAt(coordinates, turn->placed);
    CountChange(GeometryChange | DocumentChange);
    return 1;
}

void PointNormal::SetZ(float z) {
    if (coordinates) coordinates->z = z;
    CountChange(GeometryChange | DocumentChange);
}

void PointNormal::SetY(float y) {
    if (coordinates) coordinates->y = y;
    CountChange(GeometryChange | DocumentChange);
}

void PointNormal::SetX(float x) {
    if (coordinates) coordinates->x = x;
    CountChange(GeometryChange | DocumentChange);
}

void PointNormal::SetPosition(Point3D p) {
    SetX(p.x);
    SetY(p.y);
    SetZ(p.z);
}

Vector3d WorldPositionOf(Point& point) {
    if (auto* free = dynamic_cast<PointNormal*>(&point))
        if (free->coordinates) return WorldOf(free->coordinates);
    return ViewToWorld(point.GetPosition());
}
