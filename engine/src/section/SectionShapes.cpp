/*
 * Cuts the edges of a solid with the plane through three points and joins the crossings into a
 * polygon face. Each crossing computes its own position or the sentinel. Before each plane
 * computation Refit filters those crossings and, if the corner list differs, rebuilds the outline,
 * so Face derives its edge planes from current edges.
 */
#include "section/SectionShapes.h"

#include <vector>

#include "section/CuttingPlane.h"

Point3D PointEdgePlane::ComputePosition() {
    if (!edge || !edge->a || !edge->b) return SentinelPosition();
    const CuttingPlane plane(plane1, plane2, plane3);
    if (!plane.Valid() || !HasAnswer(edge->a) || !HasAnswer(edge->b)) return SentinelPosition();
    const std::optional<Point3D> crossing =
        plane.Crossing(edge->a->GetPosition(), edge->b->GetPosition());
    return crossing ? *crossing : SentinelPosition();
}

namespace {

// The crossings that have an answer, the first at each place.
std::vector<PointPtr> DistinctCorners(const std::list<PointPtr>& crossings) {
    std::vector<PointPtr> corners;
    std::vector<Point3D> places;
    for (const PointPtr& crossing : crossings) {
        if (!HasAnswer(crossing)) continue;
        const Point3D p = crossing->GetPosition();
        bool seen = false;
        // Exact equality, so only crossings with identical coordinates merge, as when the plane
        // passes through a vertex shared by several edges.
        for (const Point3D& q : places) seen = seen || (p.x == q.x && p.y == q.y && p.z == q.z);
        if (seen) continue;
        corners.push_back(crossing);
        places.push_back(p);
    }
    return corners;
}

}  // namespace

bool SectionFace::Refit() {
    std::vector<PointPtr> corners = DistinctCorners(crossings);
    if (!SpansArea(corners)) corners.clear();
    // Compares the point pointers in order, not their positions: corners that merely move keep
    // their edges.
    const bool same = corners.size() == vertices.size() &&
                      std::equal(corners.begin(), corners.end(), vertices.begin());
    if (!same) {
        vertices.assign(corners.begin(), corners.end());
        // Build sorts the corners by angle around this centroid, so it must be set first.
        centroid.points = vertices;
        Build();
        // A corner changed: the outline's edges are new, and so is their state.
        for (const CLinePtr& edge : edges) {
            edge->SetColour(colour);
            edge->SetSelected(selected);
        }
    }
    return !vertices.empty();
}

void SectionFace::ComputePlane() {
    if (!Refit()) {
        // No outline: a plane of zeros, which has nothing behind it.
        plane = Point3D(0.0f, 0.0f, 0.0f, 0.0f);
        edgePlanes.clear();
        return;
    }
    Face::ComputePlane();
}

int SectionFace::OccludeLine(CLine& line) { return edges.empty() ? 0 : Face::OccludeLine(line); }
