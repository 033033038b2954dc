/*
 * Joins finished faces into a polyhedron, and makes a face from loose corners so that its plane
 * rests on a wide triangle. Sides are matched by the point objects they join and not by where
 * those points lie, so faces must use the same corner points to share an edge.
 */
#include "shapes/SolidFromFaces.h"

#include <map>
#include <utility>

#include "shapes/PlaneMath.h"

void AddFacesSharingEdges(Polyhedron& solid, const std::vector<FacePtr>& faces) {
    std::map<std::pair<const Point*, const Point*>, std::pair<FacePtr, CLinePtr>> firstSide;
    for (const FacePtr& face : faces) {
        solid.faces.push_back(face);
        for (const CLinePtr& e : face->edges) {
            const Point* a = e->a.get();
            const Point* b = e->b.get();
            // Two faces may run along a side in opposite directions; ordering the addresses gives
            // both the same key.
            const auto key = a < b ? std::make_pair(a, b) : std::make_pair(b, a);
            auto found = firstSide.find(key);
            if (found == firstSide.end()) {
                // A side met once only waits here, so one that no second face shares never joins
                // the solid's edges.
                firstSide.emplace(key, std::make_pair(face, e));
                continue;
            }
            const CLinePtr& shared = found->second.second;
            shared->face1 = found->second.first;
            shared->face2 = face;
            solid.edges.push_back(shared);
        }
    }
}

FacePtr FaceOverCorners(const std::vector<PointPtr>& corners) {
    FacePtr face(new Face);
    if (corners.size() < 3) return face;
    std::vector<planemath::Vec> at;
    for (const PointPtr& corner : corners) at.push_back(planemath::ToVec(corner->GetPosition()));
    // The corner farthest from the first, then the one farthest from the line of both.
    std::size_t far = 1;
    for (std::size_t i = 2; i < at.size(); ++i)
        if (planemath::Length3(at[i] - at[0]) > planemath::Length3(at[far] - at[0])) far = i;
    const planemath::Vec axis = at[far] - at[0];
    const auto spread = [&](std::size_t i) {
        return planemath::Length3(planemath::Cross3(axis, at[i] - at[0]));
    };
    std::size_t wide = far == 1 ? 2 : 1;
    for (std::size_t i = 1; i < at.size(); ++i)
        if (i != far && spread(i) > spread(wide)) wide = i;
    // This is not the order around the outline: a unit square numbered 0 to 3 around goes in as 0,
    // 2, 1, 3.
    face->AddVertex(corners[0]);
    face->AddVertex(corners[far]);
    face->AddVertex(corners[wide]);
    for (std::size_t i = 1; i < corners.size(); ++i)
        if (i != far && i != wide) face->AddVertex(corners[i]);
    face->Build();
    return face;
}
