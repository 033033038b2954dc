// The abstract point: every point kind answers its position in view
// coordinates, recomputed on every query, so points built on other objects
// follow them without being told.
#pragma once

#include <boost/shared_ptr.hpp>

#include "shapes/Shape.h"

// The position of a point whose construction has no answer (parallel lines,
// a line parallel to a face, ...): far away and off screen, yet an ordinary
// point that can still be picked and built on.
inline Point3D SentinelPosition() { return Point3D(100000.0f, 100000.0f, 100000.0f, 1.0f); }

class Point : public Shape {
public:
    // View coordinates, w = 1 for every well-defined point.
    virtual Point3D GetPosition() = 0;
    virtual float GetZ();
    virtual float GetY();
    virtual float GetX();

    // Hit when the click lies in the diamond |dy| + |dz| < 0.1 around the point.
    int HitTest(Point3D p, int selectionType) override;
    // A 2-pixel circle, then the label (drawn even when the point is hidden).
    void Draw(DC& dc, int selectionColour) override;
    void SetColour(int colour) override;
    // Only free points turn; every other kind follows its parents.
    int RotateAbout(CLine& axis, int angleTenths) override;
};

using PointPtr = boost::shared_ptr<Point>;
