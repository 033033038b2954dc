// The dependent point kinds. Each position is a formula over its parents,
// worked out once per geometry count (Point.h); constructions without an
// answer give the sentinel position.
#pragma once

#include <list>

#include "shapes/Point.h"

class Face;

// A point on a segment: A + t * (B - A); t is not clamped.
class PointOL : public Point {
public:
    Point3D ComputePosition() override;

    boost::shared_ptr<CLine> line;
    float t = 0.0f;
    float step = 0.001f;  // the increment a motion animator adds per step
};

// The crossing of the lines through two segments.
class PointLL : public Point {
public:
    Point3D ComputePosition() override;

    boost::shared_ptr<CLine> line1;
    boost::shared_ptr<CLine> line2;
};

// The crossing of the line through a segment with the plane of a face.
class PointLF : public Point {
public:
    Point3D ComputePosition() override;

    boost::shared_ptr<CLine> line;
    boost::shared_ptr<Face> face;
};

// The centroid of any number of points; (0, 0, 0, 0) when there are none.
class ConPointMore : public Point {
public:
    Point3D ComputePosition() override;
    void Refresh() override;

    std::list<PointPtr> points;
};

// A weighted combination of points.
class PointNP : public Point {
public:
    struct Pair {
        PointPtr point;
        float weight;
    };
    Point3D ComputePosition() override;

    std::list<Pair> pairs;
};

// A point plus multiples of segment directions.
class PointPNV : public Point {
public:
    struct Pair {
        boost::shared_ptr<CLine> line;
        float factor;
    };
    Point3D ComputePosition() override;

    PointPtr base;
    std::list<Pair> pairs;
};

// A point plus the cross product of two segment directions.
class PointPVV : public Point {
public:
    Point3D ComputePosition() override;

    PointPtr base;
    boost::shared_ptr<CLine> line1;
    boost::shared_ptr<CLine> line2;
};
