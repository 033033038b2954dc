// The motion animators: one slides a point on a segment along its segment,
// or a free point back and forth along the direction of a guide segment; the
// other runs a point round its circle; a third opens a net and folds it again.
#pragma once

#include <boost/shared_ptr.hpp>

#include "math/Point3D.h"
#include "net/RoundNet.h"
#include "net/SolidNet.h"
#include "shapes/CLine.h"
#include "shapes/PointNormal.h"
#include "shapes/PointOnCircle.h"
#include "shapes/Points.h"

class Move {
public:
    virtual ~Move() = default;

    // One step: the point on a segment advances its parameter by its own step,
    // the free point travels `speed` along the guide; each turns back once it
    // has left its range.
    virtual void Step();

    boost::shared_ptr<PointOL> pointOnLine;
    boost::shared_ptr<PointNormal> freePoint;
    CLinePtr guide;
    Point3D origin;        // the free point's position when the motion was made
    float offset = 0.0f;   // signed travel so far
    float speed = 0.004f;  // signed travel per step, in view units
    int reserved = 0;      // kept in files, read by nothing
};

// Runs a point on a circle round it by the point's own step, on and on.
class CircleMove : public Move {
public:
    void Step() override;

    PointOnCirclePtr pointOnCircle;
};

// Opens a net to flat by `speed` per step and folds it again, on and on.
class NetMove : public Move {
public:
    void Step() override;

    SolidNetPtr net;
};

// The same for the net of a round solid.
class RoundNetMove : public Move {
public:
    void Step() override;

    RoundNetPtr net;
};

using MovePtr = boost::shared_ptr<Move>;
