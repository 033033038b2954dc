// The free point: its view coordinates live in a coordinate record that the
// coordinate registry rewrites whenever the view changes.
#pragma once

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

    Point3D GetPosition() override;
    // Takes the first world position as a new coordinate record.
    void SetFromCoordinates(const Point3D* points, int count) override;
    // Turns the point about the axis segment; returns 1.
    int RotateAbout(CLine& axis, int angleTenths) override;

    // Setters of view coordinates, written straight into the record.
    virtual void SetZ(float z);
    virtual void SetY(float y);
    virtual void SetX(float x);
    // SetX, SetY, SetZ in that order; w is ignored.
    virtual void SetPosition(Point3D p);

    // Replaced only by TakeRecord, which reports the old record's release.
    CoordinateRecord coordinates;

private:
    // Makes `world` (converted to view coordinates) the point's new registered
    // record, letting go of the one it had.
    void TakeRecord(Point3D world);
};
