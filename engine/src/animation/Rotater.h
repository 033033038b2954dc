// The rotation animator: turns a set of objects about an axis segment.
#pragma once

#include <boost/shared_ptr.hpp>
#include <list>

#include "shapes/CLine.h"

class Rotater {
public:
    virtual ~Rotater() = default;

    // Turns every target 0.3 degrees about the axis line.
    void Step();

    CLinePtr axis;
    std::list<ShapePtr> targets;
    int reserved = 0;  // kept in files, read by nothing
};

using RotaterPtr = boost::shared_ptr<Rotater>;
