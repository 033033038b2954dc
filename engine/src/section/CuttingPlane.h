// The plane through three points, as the section and cutting constructions
// use it: which side of it a point lies on, and where it crosses a segment.
//
// Everything is worked out in double from the points' float positions. A point
// within a small distance of the plane (rounding of its coordinates, relative
// to their size) counts as lying on it, so a plane through a vertex of a solid
// meets every edge at that vertex at the vertex itself, and each of the
// vertex's edges reaches the same decision about it.
#pragma once

#include <optional>
#include <vector>

#include "shapes/PlaneMath.h"
#include "shapes/Point.h"

class CuttingPlane {
public:
    // The plane through the three points; not valid when one is missing, not
    // finite, at the sentinel position, or when they lie on one line.
    CuttingPlane(const PointPtr& first, const PointPtr& second, const PointPtr& third);
    // The plane through three positions given in any one coordinate system.
    CuttingPlane(const planemath::Vec& first, const planemath::Vec& second,
                 const planemath::Vec& third);

    bool Valid() const { return valid; }
    // The signed distance of p from the plane, 0 for a point that lies on it.
    double Side(const Point3D& p) const;
    // Where the plane meets the segment from p to q: p or q itself when that
    // end lies on the plane, nothing when the plane misses the segment or
    // contains it whole.
    std::optional<Point3D> Crossing(const Point3D& p, const Point3D& q) const;
    // The first point and the unit normal, in the coordinates the points were given in.
    const planemath::Vec& Origin() const { return origin; }
    const planemath::Vec& UnitNormal() const { return unitNormal; }

private:
    void Through(const planemath::Vec& first, const planemath::Vec& second,
                 const planemath::Vec& third);

    planemath::Vec origin;
    planemath::Vec unitNormal;
    double originSize = 0.0;
    bool valid = false;
};

// Whether the point has an answer: present, finite and not at the sentinel position.
bool HasAnswer(const PointPtr& point);

// Whether the points span an area: some three of them do not lie on one line.
bool SpansArea(const std::vector<PointPtr>& points);
