// The face: vertices, angular outline, plane and edge planes, picking and drawing.
// Its hidden-line work (OccludeLine) is in FaceOcclusion.cpp.
#include "shapes/Face.h"

#include <algorithm>
#include <boost/make_shared.hpp>
#include <cmath>
#include <cstring>
#include <vector>

#include "change/ChangeCounters.h"
#include "draw/DC.h"
#include "shapes/PlaneMath.h"
#include "shapes/PointNormal.h"

using planemath::ToVec;
using planemath::Vec;

namespace {

// Normalized, or the zero vector where there is no direction to keep (a vertex at
// the centroid, a face without a normal): a sort key must never be NaN.
Point3D DirectionOrZero(const Point3D& v) {
    const float length = Length(v);
    if (!(length > 0.0f) || !std::isfinite(length)) return Point3D(0.0f, 0.0f, 0.0f, 0.0f);
    return Normalized(v);
}

float FiniteOrZero(float key) { return std::isfinite(key) ? key : 0.0f; }

}  // namespace

void CountPlaneChange(const Point3D& before, const Point3D& after) {
    // Bit for bit, so that a plane that is not a number counts only when it changes.
    if (std::memcmp(&before, &after, sizeof(Point3D)) != 0) CountChange(GeometryChange);
}

void Face::AddVertex(PointPtr vertex) {
    vertices.push_back(vertex);
    centroid.points.push_back(vertex);
}

void Face::ComputePlane() {
    const Point3D before = plane;
    ComputeFacePlane();
    ComputeEdgePlanes();
    CountPlaneChange(before, plane);
}

void Face::ComputeFacePlane() {
    if (vertices.size() < 3) return;
    facing = 0.0f;
    auto it = vertices.begin();
    const Vec p0 = ToVec((*it++)->GetPosition());
    const Vec p1 = ToVec((*it++)->GetPosition());
    const Vec p2 = ToVec((*it)->GetPosition());
    const Vec n = planemath::Cross3(p1 - p0, p2 - p0);
    plane = Point3D(float(n.x), float(n.y), float(n.z), float(-planemath::Dot3(n, p0)));
    // The normal never points away from the viewer (+x).
    if (plane.x < 0.0f) plane = -plane;
}

void Face::Build() {
    ComputeFacePlane();
    edges.clear();
    if (vertices.empty()) return;

    const Point3D c = centroid.GetPosition();
    const Point3D fromCentre = vertices.front()->GetPosition() - c;
    const Point3D e1 = DirectionOrZero(fromCentre);
    Point3D side = Cross(fromCentre, Point3D(plane.x, plane.y, plane.z, 0.0f));
    side.w = 0.0f;
    const Point3D e2 = DirectionOrZero(side);

    // Increasing angle from e1 toward e2 over the full turn: the upper half
    // (s >= 0) by decreasing cosine, then the lower half by increasing cosine.
    // Equal angles keep the order in which the vertices were added.
    struct Keyed {
        bool lower;
        float order;
        std::size_t added;
        const PointPtr* vertex;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(vertices.size());
    for (const PointPtr& v : vertices) {
        const Point3D q = DirectionOrZero(v->GetPosition() - c);
        const float cosine = FiniteOrZero(Dot(q, e1));
        const float sine = FiniteOrZero(Dot(q, e2));
        const bool lower = sine < 0.0f;
        keyed.push_back({lower, lower ? cosine : -cosine, keyed.size(), &v});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& l, const Keyed& r) {
        if (l.lower != r.lower) return !l.lower;
        if (l.order != r.order) return l.order < r.order;
        return l.added < r.added;
    });

    for (std::size_t i = 0; i < keyed.size(); ++i) {
        CLinePtr edge = boost::make_shared<CLine>();
        edge->SetEnds(*keyed[i].vertex, *keyed[(i + 1) % keyed.size()].vertex);
        edges.push_back(edge);
    }
}

void Face::ComputeEdgePlanes() {
    const Vec c = ToVec(centroid.GetPosition());
    edgePlanes.assign(edges.size(), Point3D(0.0f, 0.0f, 0.0f, 1.0f));
    auto plane = edgePlanes.begin();
    for (const CLinePtr& edge : edges) {
        Point3D& edgePlane = *plane++;
        if (!edge->a || !edge->b) continue;
        const Vec a = ToVec(edge->a->GetPosition());
        const Vec d = ToVec(edge->b->GetPosition()) - a;
        // d x (1, 0, 0): the plane through the edge that contains the view direction.
        Vec m{0.0, d.z, -d.y, 0.0};
        m.w = -planemath::Dot3(m, a);
        if (planemath::Dot4(m, c) < 0.0) m = -1.0 * m;
        edgePlane = Point3D(float(m.x), float(m.y), float(m.z), float(m.w));
    }
}

bool Face::Contains(Point3D p, const CLine* skip) const {
    const Vec q = ToVec(p);
    // Edges added since the planes were computed have none yet and are left out.
    auto plane = edgePlanes.begin();
    for (auto edge = edges.begin(); edge != edges.end() && plane != edgePlanes.end();
         ++edge, ++plane) {
        if (edge->get() == skip) continue;
        if (planemath::Dot4(ToVec(*plane), q) < -1e-5) return false;
    }
    return true;
}

void Face::Update() {
    boundsMin = Point3D(999999.0f, 999999.0f, 999999.0f);
    boundsMax = Point3D(-999999.0f, -999999.0f, -999999.0f);
    for (const PointPtr& v : vertices) {
        const Point3D p = v->GetPosition();
        boundsMin.x = std::min(boundsMin.x, p.x);
        boundsMin.y = std::min(boundsMin.y, p.y);
        boundsMin.z = std::min(boundsMin.z, p.z);
        boundsMax.x = std::max(boundsMax.x, p.x);
        boundsMax.y = std::max(boundsMax.y, p.y);
        boundsMax.z = std::max(boundsMax.z, p.z);
    }
}

void Face::ResetHidden() {
    if (!visible) return;
    for (const CLinePtr& edge : edges) edge->ResetHidden();
    Update();
}

int Face::OccludeBy(Shape& occluder) {
    if (!visible) return 0;
    const Point3D& o0 = occluder.boundsMin;
    const Point3D& o1 = occluder.boundsMax;
    // Boxes that only touch still count.
    if (o1.x < boundsMin.x || o1.y < boundsMin.y || o1.z < boundsMin.z || o0.y > boundsMax.y ||
        o0.z > boundsMax.z)
        return 0;
    for (const CLinePtr& edge : edges) occluder.OccludeLine(*edge);
    return 1;
}

void Face::Draw(DC& dc, int selectionColour) {
    if (!visible) return;
    const int c = selected ? selectionColour : colour;
    for (const CLinePtr& edge : edges) edge->Draw(dc, c);
}

int Face::HitTest(Point3D p, int selectionType) {
    if (!visible) return 0;
    for (const PointPtr& v : vertices) {
        if (!v->HitTest(p, selectionType)) continue;
        if (selectionType == 1) {
            pickedPart = v;
            return 1;
        }
        if (selectionType >= 3) {
            SetSelected(true);
            return selectionType;
        }
    }
    if (selectionType == 1) return 0;
    for (const CLinePtr& edge : edges) {
        if (!edge->HitTest(p, selectionType)) continue;
        if (selectionType == 2) {
            pickedPart = edge;
            return 2;
        }
        if (selectionType >= 3) {
            SetSelected(true);
            return selectionType;
        }
    }
    return 0;
}

void Face::SetColour(int c) {
    colour = c;
    for (const PointPtr& v : vertices) v->SetColour(c);
    for (const CLinePtr& edge : edges) edge->SetColour(c);
}

void Face::SetSelected(bool s) {
    selected = s;
    for (const PointPtr& v : vertices) v->SetSelected(s);
    for (const CLinePtr& edge : edges) edge->SetSelected(s);
}

void Face::SetFromCoordinates(const Point3D* points, int count) {
    if (!points) return;
    for (int i = 0; i < count; ++i)
        AddVertex(PointPtr(new PointNormal(points[i].x, points[i].y, points[i].z, points[i].w)));
}
