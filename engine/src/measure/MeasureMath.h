// The measures of figures given in world coordinates: distances, angles
// between lines and planes, areas and volumes. Everything is computed in
// double precision; an undefined measure (a direction of zero length, a face
// without corners) is an empty optional, never NaN.
#pragma once

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "shapes/PlaneMath.h"

namespace measure {

using planemath::Vec;

// A face's outline in order, each corner once; it is star-shaped around the
// average of its corners, as a face orders its vertices by angle around it.
struct Polygon {
    std::vector<Vec> corners;
};

// Below this length, relative to the size of the coordinates involved, a
// direction counts as zero: float positions are good to about 6e-8 of their size.
double ZeroLength(double coordinateSize);
// The largest coordinate size of the points, at least 1.
double CoordinateSize(std::initializer_list<Vec> points);
double CoordinateSize(const Polygon& polygon);

double Distance(const Vec& a, const Vec& b);
// The angle of two lines, 0 to 90 degrees; empty when a direction is zero.
std::optional<double> LineAngle(const Vec& d1, const Vec& d2, double size);
// The angle between a line and a plane with normal n, 0 to 90 degrees.
std::optional<double> LinePlaneAngle(const Vec& d, const Vec& n, double size);

Vec Centre(const Polygon& polygon);
// The polygon's area: the triangles from its centre to each side.
std::optional<double> Area(const Polygon& polygon);
// The length of the polygon's outline.
std::optional<double> Perimeter(const Polygon& polygon);
// A normal of the polygon's plane (not of unit length), from its largest
// centre triangle; empty for a polygon without area.
std::optional<Vec> Normal(const Polygon& polygon);

// The side two polygons have in common (both corners within the tolerance
// of two adjacent corners of each), or empty.
std::optional<std::pair<Vec, Vec>> SharedSide(const Polygon& p1, const Polygon& p2);
// The angle between the two half-planes that leave the common side toward
// each polygon's centre, 0 to 180 degrees: for two faces of a convex solid
// the solid's interior angle at that edge.
std::optional<double> HalfPlaneAngle(const Polygon& p1, const Polygon& p2,
                                     const std::pair<Vec, Vec>& side);
// The angle of the two polygons' planes, 0 to 90 degrees.
std::optional<double> PlaneAngle(const Polygon& p1, const Polygon& p2);

// Surface area and volume of a convex solid bounded by `faces`; empty when
// it has no face.
std::optional<double> SurfaceArea(const std::vector<Polygon>& faces);
std::optional<double> Volume(const std::vector<Polygon>& faces);

}  // namespace measure
