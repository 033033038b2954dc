// A point on a round solid's base circle (a sphere's equator), at an angle
// from where the solid's radius point lies across its axis. It follows the
// solid and sits at the sentinel position while the solid does not exist.
#pragma once

#include "shapes/Point.h"
#include "shapes/RoundSolid.h"

class PointOnCircle : public Point {
public:
    Point3D ComputePosition() override;

    RoundSolidPtr solid;
    float angle = 0.0f;   // radians along the circle
    float step = 0.01f;   // the angle a motion adds per step
};

using PointOnCirclePtr = boost::shared_ptr<PointOnCircle>;
