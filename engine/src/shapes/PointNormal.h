// The free point: its view coordinates live in a coordinate record that the
// coordinate registry rewrites whenever the view changes.
#pragma once

#include <memory>

#include "math/Vector3d.h"
#include "shapes/Point.h"
#include "view/CoordinateRegistry.h"

class PointNormal : public Point {
public:
    // A free point at the world origin.
    PointNormal();
    // A free point at world (x, y, z); w passes unchanged.
    PointNormal(float x, float y, float z, float w);
    // A free point with no record yet and nothing registered, for a document
    // read, which supplies the record and the registry itself.
    struct Unregistered {};
    explicit PointNormal(Unregistered) {}
    // Reports letting go of the record to the registry.
    ~PointNormal() override;

    // The record itself: nothing to work out, so nothing is kept.
    Point3D GetPosition() override;
    Point3D ComputePosition() override;
    // Takes the first world position as a new coordinate record.
    void SetFromCoordinates(const Point3D* points, int count) override;
    // Turns the point about the axis segment, in world coordinates; returns 1.
    // Turns that follow one another about the same axis, with nobody moving
    // the point in between, are all taken from the position where they began,
    // by the angle turned so far: a point turning for hours stays on its
    // circle, and a whole number of turns brings it exactly back.
    int RotateAbout(CLine& axis, int angleTenths) override;

    // Setters of view coordinates, written straight into the record; each
    // counts a change of geometry.
    virtual void SetZ(float z);
    virtual void SetY(float y);
    virtual void SetX(float x);
    // SetX, SetY, SetZ in that order; w is ignored.
    virtual void SetPosition(Point3D p);

    // Replaced only by TakeRecord, which reports the old record's release.
    CoordinateRecord coordinates;

private:
    // Where a run of turns began, about which axis, how far it has turned
    // (an angle index) and where the last turn placed the point.
    struct KeptTurn {
        Vector3d start, axisA, axisB, placed;
        int angle = 0;
    };
    // Made by the first turn only: most free points never turn.
    std::unique_ptr<KeptTurn> turn;

    // Makes `world` (converted to view coordinates) the point's new registered
    // record, letting go of the one it had.
    void TakeRecord(Point3D world);
};

// The world position of any point: exact for a free point (WorldPositions.h),
// its view position taken to world for the others.
Vector3d WorldPositionOf(Point& point);
