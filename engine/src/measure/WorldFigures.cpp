// Points, segments, faces and solids read in world coordinates.
#include "measure/WorldFigures.h"

#include <cmath>

#include "view/ViewState.h"

namespace measure {

// All the tests run on the stored view coordinates, and only a point that passes them goes through
// the inverse matrix, so an empty result means the same whatever the view is.
std::optional<Vec> WorldPosition(const PointPtr& point) {
    if (!point) return std::nullopt;
    const Point3D p = point->GetPosition();
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return std::nullopt;
    const Point3D sentinel = SentinelPosition();
    // Exact equality only works here, before the matrix: a transformed sentinel would no longer
    // compare equal and would be measured as a real point.
    if (p.x == sentinel.x && p.y == sentinel.y && p.z == sentinel.z) return std::nullopt;
    const auto& m = View().inverseMatrix.m;
    const double x = p.x, y = p.y, z = p.z;
    // Only the first three rows and columns enter, so no translation is added; lengths and angles
    // depend on differences of points and don't need one.
    return Vec{m[0][0] * x + m[0][1] * y + m[0][2] * z, m[1][0] * x + m[1][1] * y + m[1][2] * z,
               m[2][0] * x + m[2][1] * y + m[2][2] * z, 0.0};
}

std::optional<WorldSegment> WorldSegmentOf(const CLine& line) {
    const std::optional<Vec> a = WorldPosition(line.a);
    const std::optional<Vec> b = WorldPosition(line.b);
    if (!a || !b) return std::nullopt;
    return WorldSegment{*a, *b};
}

std::optional<Polygon> WorldPolygonOf(const Face& face) {
    Polygon polygon;
    polygon.corners.reserve(face.edges.size());
    // Each edge runs from one corner of the outline to the next.
    for (const CLinePtr& edge : face.edges) {
        // Only the start of each edge is taken, so four edges give four corners and the closing
        // corner isn't repeated.
        const std::optional<Vec> corner = edge ? WorldPosition(edge->a) : std::nullopt;
        if (!corner) return std::nullopt;
        polygon.corners.push_back(*corner);
    }
    return polygon;
}

std::optional<std::vector<Polygon>> WorldFacesOf(const Polyhedron& solid) {
    std::vector<Polygon> faces;
    faces.reserve(solid.faces.size());
    for (const FacePtr& face : solid.faces) {
        std::optional<Polygon> polygon = face ? WorldPolygonOf(*face) : std::nullopt;
        // A solid with one face left out would still give figures, but wrong ones, so the whole
        // result is dropped.
        if (!polygon) return std::nullopt;
        faces.push_back(std::move(*polygon));
    }
    return faces;
}

}  // namespace measure
