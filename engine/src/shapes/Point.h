// The abstract point: every point kind answers its position in view
// coordinates. A dependent point works its position out from its parents at
// most once per geometry count (ChangeCounters.h) and keeps it, so a chain of
// points built on one another costs work in proportion to its length, while
// any change that can move a point makes every kept position go stale.
#pragma once

#include <atomic>
#include <boost/shared_ptr.hpp>
#include <cstdint>

#include "shapes/Shape.h"

// The position of a point whose construction has no answer (parallel lines,
// a line parallel to a face, ...): far away and off screen, yet an ordinary
// point that can still be picked and built on.
inline Point3D SentinelPosition() { return Point3D(100000.0f, 100000.0f, 100000.0f, 1.0f); }

class Point : public Shape {
public:
    // View coordinates, w = 1 for every well-defined point: the kept position
    // while the geometry count has not moved, else worked out anew.
    virtual Point3D GetPosition();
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
    // The position worked out afresh from whatever the point is built on.
    virtual Point3D ComputePosition() = 0;

private:
    std::uint64_t keptAt = 0;  // the geometry count of keptPosition; 0 for none
    Point3D keptPosition;
};

// While segments are hidden on several threads, kept positions are only read:
// a position not kept is worked out and not kept, so no two threads write one
// point. The frame works out every position the pass needs beforehand.
void FreezeKeptPositions(bool frozen);

// How many times a point's position has been worked out from its parents
// (free points, which hold their position, are not counted): the work a
// frame does on positions, for tests.
std::uint64_t PositionEvaluations();

using PointPtr = boost::shared_ptr<Point>;
