// The soundness test of a built hull.
#include "shapes/HullValidation.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "shapes/PlaneMath.h"

using planemath::ToVec;
using planemath::Vec;

namespace {

using Ends = std::pair<const Point*, const Point*>;

Ends EndsOf(const Point* p, const Point* q) { return p < q ? Ends{p, q} : Ends{q, p}; }

// A side of a face, as its ends and the face.
using FaceSide = std::pair<Ends, const Face*>;

// The plane scaled to a unit normal, so that its value is a distance; false
// for a plane without a usable normal.
bool UnitPlane(const Point3D& plane, Vec& unit) {
    const double length = planemath::NormalLength(plane);
    if (!(length > 0.0) || !std::isfinite(length) || !std::isfinite(plane.w)) return false;
    unit = (1.0 / length) * ToVec(plane);
    return true;
}

// The normal comes from the first three vertices; it must not be a rounding
// remainder of three nearly collinear points.
bool HasUsableNormal(const Face& face) {
    auto it = face.vertices.begin();
    const Vec p0 = ToVec((*it++)->GetPosition());
    const Vec p1 = ToVec((*it++)->GetPosition());
    const Vec p2 = ToVec((*it)->GetPosition());
    return planemath::NormalLength(face.plane) >
           1e-5 * planemath::Length3(p1 - p0) * planemath::Length3(p2 - p0);
}

// Distinct vertices within the tolerance of the plane, and an outline that
// starts one side at every vertex and ends it at another vertex of the face.
bool IsSoundFace(const Face& face, const Vec& unit, double tolerance,
                 std::vector<FaceSide>& sides) {
    if (face.vertices.size() < 3 || face.edges.size() != face.vertices.size()) return false;
    std::vector<const Point*> own;
    for (const PointPtr& v : face.vertices) {
        if (!v) return false;
        own.push_back(v.get());
        if (!(std::fabs(planemath::Dot4(unit, ToVec(v->GetPosition()))) <= tolerance)) return false;
    }
    std::sort(own.begin(), own.end());
    if (std::adjacent_find(own.begin(), own.end()) != own.end()) return false;
    if (!HasUsableNormal(face)) return false;
    const auto holds = [&own](const Point* p) {
        return std::binary_search(own.begin(), own.end(), p);
    };
    std::vector<const Point*> starts;
    for (const CLinePtr& e : face.edges) {
        if (!e->a || !e->b || e->a == e->b || !holds(e->a.get()) || !holds(e->b.get()))
            return false;
        if (!(Length(e->b->GetPosition() - e->a->GetPosition()) > 0.0f)) return false;
        starts.push_back(e->a.get());
        sides.push_back({EndsOf(e->a.get(), e->b.get()), &face});
    }
    std::sort(starts.begin(), starts.end());
    return std::adjacent_find(starts.begin(), starts.end()) == starts.end();
}

}  // namespace

bool IsSoundHull(const std::list<PointPtr>& points, const std::list<FacePtr>& faces,
                 const std::list<CLinePtr>& edges, double tolerance) {
    if (faces.empty()) return false;
    std::vector<const Face*> listedFaces;
    std::vector<Vec> planes;
    std::vector<FaceSide> sides;
    std::vector<const Point*> used;
    for (const FacePtr& f : faces) {
        Vec unit;
        if (!f || !UnitPlane(f->plane, unit) || !IsSoundFace(*f, unit, tolerance, sides))
            return false;
        listedFaces.push_back(f.get());
        planes.push_back(unit);
        for (const PointPtr& v : f->vertices) used.push_back(v.get());
    }
    std::sort(listedFaces.begin(), listedFaces.end());
    if (std::adjacent_find(listedFaces.begin(), listedFaces.end()) != listedFaces.end())
        return false;
    std::sort(sides.begin(), sides.end());
    if (std::adjacent_find(sides.begin(), sides.end()) != sides.end()) return false;

    // Every edge is a side of both faces it names, and no side is listed twice.
    std::vector<Ends> listedEdges;
    for (const CLinePtr& e : edges) {
        if (!e || !e->a || !e->b || !e->face1 || !e->face2 || e->face1 == e->face2) return false;
        const Ends ends = EndsOf(e->a.get(), e->b.get());
        for (const FacePtr& f : {e->face1, e->face2}) {
            if (!std::binary_search(listedFaces.begin(), listedFaces.end(), f.get())) return false;
            if (!std::binary_search(sides.begin(), sides.end(), FaceSide{ends, f.get()}))
                return false;
        }
        listedEdges.push_back(ends);
    }
    std::sort(listedEdges.begin(), listedEdges.end());
    if (std::adjacent_find(listedEdges.begin(), listedEdges.end()) != listedEdges.end())
        return false;
    // Closed: every side of every face is one of those edges, shared by exactly two faces.
    if (sides.size() != 2 * edges.size()) return false;
    std::sort(used.begin(), used.end());
    const long v = long(std::unique(used.begin(), used.end()) - used.begin());
    if (v - long(edges.size()) + long(faces.size()) != 2) return false;

    for (const PointPtr& p : points) {
        const Vec q = ToVec(p->GetPosition());
        for (const Vec& plane : planes)
            if (!(planemath::Dot4(plane, q) <= tolerance)) return false;
    }
    return true;
}

bool AllNearPlane(const std::list<PointPtr>& points, const Point3D& plane, double tolerance) {
    Vec unit;
    if (!UnitPlane(plane, unit)) return false;
    return std::all_of(points.begin(), points.end(), [&](const PointPtr& p) {
        return std::fabs(planemath::Dot4(unit, ToVec(p->GetPosition()))) <= tolerance;
    });
}
