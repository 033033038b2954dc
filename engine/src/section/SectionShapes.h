// The section of a solid by the plane through three points: one crossing point
// per edge of the solid, and the section polygon through the crossings that
// have an answer.
#pragma once

#include <list>

#include "shapes/Face.h"

// Where the plane through three points crosses one edge of a solid; the
// sentinel position (no answer) while the plane misses the edge or contains
// it whole.
class PointEdgePlane : public Point {
public:
    Point3D ComputePosition() override;

    CLinePtr edge;
    PointPtr plane1;
    PointPtr plane2;
    PointPtr plane3;
};

using PointEdgePlanePtr = boost::shared_ptr<PointEdgePlane>;

// The section polygon. Before each frame's planes it takes as its corners the
// crossings that have an answer, each place once, and rebuilds its outline
// when they change; with fewer than three corners, or all on one line, it has
// no outline and hides nothing.
class SectionFace : public Face {
public:
    // Takes the corners the crossings give now; true when the face has an outline.
    bool Refit();

    void ComputePlane() override;
    int OccludeLine(CLine& line) override;

    // One crossing per edge of the cut solid, in the solid's edge order.
    std::list<PointPtr> crossings;
};

using SectionFacePtr = boost::shared_ptr<SectionFace>;
