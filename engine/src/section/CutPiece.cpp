/*
 * Cuts a solid down to the part on one side of a plane. Refit signs the source's vertices by their
 * side and compares the result with the signs the present parts were made from. MakeParts runs
 * only on a difference, or while there are signs but no faces. It clips the source's faces by
 * those signs and closes the opening with a cap face. ComputePlane makes this check first, so the
 * base class works on up-to-date faces.
 */
#include "section/CutPiece.h"

#include <algorithm>
#include <map>
#include <utility>

#include "section/CuttingPlane.h"
#include "section/SectionShapes.h"
#include "shapes/SolidFromFaces.h"

namespace {

using Side = std::pair<const Point*, const Point*>;

// Sorting the two addresses gives an edge the same key from either end, since two faces may walk a
// shared edge in opposite directions.
Side KeyOf(const Point* a, const Point* b) { return a < b ? Side(a, b) : Side(b, a); }

template <class Points>
void AddOnce(Points& points, const PointPtr& point) {
    if (std::find(points.begin(), points.end(), point) == points.end()) points.push_back(point);
}

}  // namespace

void CutPiece::Refit() {
    std::vector<signed char> now;
    const CuttingPlane plane(plane1, plane2, plane3);
    if (source && plane.Valid()) {
        for (const PointPtr& v : source->vertices) {
            // One vertex without an answer empties the whole list, which MakeParts takes as having
            // no piece to make.
            if (!HasAnswer(v)) {
                now.clear();
                break;
            }
            const double s = side * plane.Side(v->GetPosition());
            now.push_back(s > 0.0 ? 1 : s < 0.0 ? -1 : 0);
        }
    }
    if (!fitted) {
        fitted = true;
        // Parts read from a document are the piece as it was saved.
        if (!faces.empty()) sides = now;
    }
    // Equal signs with no faces still go on to MakeParts, so a piece that could not be closed
    // before is tried again on each call.
    if (now == sides && (!faces.empty() || now.empty())) return;
    MakeParts(now);
}

void CutPiece::MakeParts(const std::vector<signed char>& vertexSides) {
    ReleaseParts();
    vertices.clear();
    centroid.points.clear();
    sides = vertexSides;
    // At least one vertex must lie strictly on the kept side. An empty list also ends here, before
    // source, which may then be null, is used.
    if (std::find(sides.begin(), sides.end(), 1) == sides.end()) return;

    std::map<const Point*, signed char> sideOf;
    auto s = sides.begin();
    for (const PointPtr& v : source->vertices) sideOf[v.get()] = *s++;
    std::map<Side, PointPtr> crossingOf;
    for (const PointPtr& c : crossings)
        if (auto* crossing = dynamic_cast<PointEdgePlane*>(c.get()))
            if (crossing->edge && crossing->edge->a && crossing->edge->b)
                crossingOf[KeyOf(crossing->edge->a.get(), crossing->edge->b.get())] = c;

    std::vector<FacePtr> made;
    std::vector<PointPtr> cap;
    for (const FacePtr& face : source->faces) {
        std::vector<PointPtr> ring;
        for (const CLinePtr& edge : face->edges) ring.push_back(edge->a);
        // A face in the plane is the cap itself.
        if (std::all_of(ring.begin(), ring.end(), [&](const PointPtr& p) { return !sideOf[p.get()]; }))
            continue;
        std::vector<PointPtr> kept;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const PointPtr& u = ring[i];
            const PointPtr& w = ring[(i + 1) % ring.size()];
            const int su = sideOf[u.get()];
            const int sw = sideOf[w.get()];
            if (su >= 0) kept.push_back(u);
            if (su == 0) AddOnce(cap, u);
            // Only the signs 1 and -1 give a negative product. Corner signs 1, 1, -1, -1 keep the
            // first two corners, then the crossings on the second and fourth edges, so the clipped
            // face has four corners.
            if (su * sw < 0) {
                const auto crossing = crossingOf.find(KeyOf(u.get(), w.get()));
                if (crossing == crossingOf.end()) continue;
                kept.push_back(crossing->second);
                AddOnce(cap, crossing->second);
            }
        }
        if (kept.size() >= 3 && SpansArea(kept)) made.push_back(FaceOverCorners(kept));
    }
    if (cap.size() >= 3 && SpansArea(cap)) made.push_back(FaceOverCorners(cap));
    // Fewer than four flat faces cannot enclose a volume, so the piece stays without parts.
    if (made.size() < 4) return;

    AddFacesSharingEdges(*this, made);
    for (const FacePtr& face : made)
        for (const PointPtr& corner : face->vertices) AddOnce(vertices, corner);
    centroid.points = vertices;
    // The new parts take the piece's colour and selection; its points keep theirs.
    for (const FacePtr& face : faces) {
        face->colour = colour;
        face->selected = selected;
        for (const CLinePtr& edge : face->edges) {
            edge->SetColour(colour);
            edge->SetSelected(selected);
        }
    }
}

void CutPiece::ComputePlane() {
    Refit();
    Polyhedron::ComputePlane();
}
