// The soundness test of a built hull.
#include "shapes/HullValidation.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "shapes/PlaneMath.h"

using planemath::ToVec;
using planemath::Vec;

namespace {

using Ends = std::pair<const Point*, const Point*>;

Ends EndsOf(const Point* p, const Point* q) { return p < q ? Ends{p, q} : Ends{q, p}; }

// Distance of p in front of the plane (negative behind); NaN for a plane without a normal.
double Distance(const Point3D& plane, const Point3D& p) {
    return planemath::Dot4(ToVec(plane), ToVec(p)) / planemath::NormalLength(plane);
}

// The normal comes from the first three vertices; it must not be a rounding
// remainder of three nearly collinear points.
bool HasUsableNormal(const Face& face) {
    const double length = planemath::NormalLength(face.plane);
    if (!(length > 0.0) || !std::isfinite(length) || !std::isfinite(face.plane.w)) return false;
    auto it = face.vertices.begin();
    const Vec p0 = ToVec((*it++)->GetPosition());
    const Vec p1 = ToVec((*it++)->GetPosition());
    const Vec p2 = ToVec((*it)->GetPosition());
    return length > 1e-5 * planemath::Length3(p1 - p0) * planemath::Length3(p2 - p0);
}

bool IsSoundFace(const Face& face, double tolerance, std::vector<Ends>& sides) {
    if (face.vertices.size() < 3 || face.edges.size() != face.vertices.size()) return false;
    std::set<const Point*> own;
    for (const PointPtr& v : face.vertices)
        if (!v || !own.insert(v.get()).second) return false;
    if (!HasUsableNormal(face)) return false;
    for (const PointPtr& v : face.vertices)
        if (!(std::fabs(Distance(face.plane, v->GetPosition())) <= tolerance)) return false;
    // The outline visits every vertex once: each is the start of exactly one side.
    std::set<const Point*> starts;
    for (const CLinePtr& e : face.edges) {
        if (!e->a || !e->b || e->a == e->b) return false;
        if (!own.count(e->a.get()) || !own.count(e->b.get())) return false;
        if (!starts.insert(e->a.get()).second) return false;
        if (!(Length(e->b->GetPosition() - e->a->GetPosition()) > 0.0f)) return false;
        sides.push_back(EndsOf(e->a.get(), e->b.get()));
    }
    return true;
}

bool HoldsVertex(const Face& face, const Point* p) {
    return std::any_of(face.vertices.begin(), face.vertices.end(),
                       [p](const PointPtr& v) { return v.get() == p; });
}

}  // namespace

bool IsSoundHull(const std::list<PointPtr>& points, const std::list<FacePtr>& faces,
                 const std::list<CLinePtr>& edges, double tolerance) {
    if (faces.empty()) return false;
    std::set<const Face*> listedFaces;
    std::set<std::pair<Ends, const Face*>> faceSides;
    std::set<const Point*> used;
    for (const FacePtr& f : faces) {
        if (!f || !listedFaces.insert(f.get()).second) return false;
        std::vector<Ends> sides;
        if (!IsSoundFace(*f, tolerance, sides)) return false;
        for (const Ends& s : sides)
            if (!faceSides.insert({s, f.get()}).second) return false;
        for (const PointPtr& v : f->vertices) used.insert(v.get());
    }

    // Every edge is a side of both faces it names, and no side is listed twice.
    std::set<Ends> listedEdges;
    for (const CLinePtr& e : edges) {
        if (!e || !e->a || !e->b || !e->face1 || !e->face2 || e->face1 == e->face2) return false;
        if (!listedFaces.count(e->face1.get()) || !listedFaces.count(e->face2.get())) return false;
        const Ends ends = EndsOf(e->a.get(), e->b.get());
        if (!listedEdges.insert(ends).second) return false;
        for (const FacePtr& f : {e->face1, e->face2}) {
            if (!HoldsVertex(*f, e->a.get()) || !HoldsVertex(*f, e->b.get())) return false;
            if (!faceSides.count({ends, f.get()})) return false;
        }
    }
    // Closed: every side of every face is one of those edges, shared by exactly two faces.
    if (faceSides.size() != 2 * edges.size()) return false;
    const long v = long(used.size()), e = long(edges.size()), f = long(faces.size());
    if (v - e + f != 2) return false;

    for (const FacePtr& face : faces)
        for (const PointPtr& p : points)
            if (!(Distance(face->plane, p->GetPosition()) <= tolerance)) return false;
    return true;
}

bool AllNearPlane(const std::list<PointPtr>& points, const Point3D& plane, double tolerance) {
    return std::all_of(points.begin(), points.end(), [&](const PointPtr& p) {
        return std::fabs(Distance(plane, p->GetPosition())) <= tolerance;
    });
}
