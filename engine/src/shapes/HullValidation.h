// Checks that a polyhedron's faces and edges form a sound convex solid, so that
// a hull the incremental builder got wrong is never kept.
#pragma once

#include <list>

#include "shapes/Polyhedron.h"

// Whether the faces and edges bound a closed convex solid around all `points`:
// every face has at least three distinct vertices within `tolerance` of its
// plane, no zero-length side and a usable normal; every edge joins two distinct
// listed faces that both hold its end points, and every side of every face is
// exactly one such edge; V - E + F = 2 over the vertices the faces use; and every
// point lies on or behind every face within `tolerance`. The face planes must
// already point outward.
bool IsSoundHull(const std::list<PointPtr>& points, const std::list<FacePtr>& faces,
                 const std::list<CLinePtr>& edges, double tolerance);

// Whether every point lies within `tolerance` of the plane (distance, not plane
// value). A plane without a normal holds no point.
bool AllNearPlane(const std::list<PointPtr>& points, const Point3D& plane, double tolerance);
