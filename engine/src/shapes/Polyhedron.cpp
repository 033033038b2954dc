// The polyhedron: building its hull soundly, its planes, picking, drawing and
// its parts in the object tree. The incremental hull is in PolyhedronHull.cpp,
// the hidden-line work in PolyhedronOcclusion.cpp.
#include "shapes/Polyhedron.h"

#include <algorithm>

#include "draw/DC.h"
#include "scene/TreeList.h"
#include "shapes/HullValidation.h"
#include "shapes/PlaneMath.h"
#include "shapes/QhullFallback.h"

namespace {

// How far a point may lie from a face and still count as on it while building.
constexpr double hullTolerance = 0.1;

}  // namespace

Polyhedron::Polyhedron() : owner(this) {}

Polyhedron::~Polyhedron() { ReleaseParts(); }

void Polyhedron::ReleaseParts() {
    for (const FacePtr& f : faces) {
        for (const CLinePtr& e : f->edges) {
            e->face1.reset();
            e->face2.reset();
        }
    }
    faces.clear();
    edges.clear();
}

void Polyhedron::ClearParts() {
    vertices.clear();
    edges.clear();
    faces.clear();
}

void Polyhedron::AddVertex(PointPtr vertex) { vertices.push_back(vertex); }

// The incremental builder is exact for the solids built in class, but on other
// inputs it can leave an open or folded surface. Its result is kept whenever it
// is a sound convex solid; otherwise the hull is built again with qhull, first
// with nearly planar facets merged into faces, then facet by facet.
void Polyhedron::Build() {
    const FacePtr base = BuildIncrementally();
    // Points all within the tolerance of the base face's plane make no solid.
    // The builder's own test compares plane values, which are not distances, so
    // on a large base it can raise a flat solid that is dropped here.
    if (base && AllNearPlane(vertices, base->plane, hullTolerance)) {
        ReleaseParts();
        return;
    }
    if (IsSoundHull(vertices, faces, edges, hullTolerance)) return;
    ReleaseParts();
    // qhull runs once; both ways of making faces start from its facets.
    const QhullHull hull(*this, hullTolerance);
    if (!hull.SpansSolid()) return;
    for (bool merge : {true, false}) {
        ReleaseParts();
        hull.BuildFaces(*this, merge);
        ComputePlane();
        if (IsSoundHull(vertices, faces, edges, hullTolerance)) return;
    }
    // Nothing sound could be built: no solid rather than a broken one.
    ReleaseParts();
}

void Polyhedron::Update() {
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

void Polyhedron::ComputePlane() {
    const planemath::Vec c = planemath::ToVec(centroid.GetPosition());
    for (const FacePtr& f : faces) {
        const Point3D before = f->plane;
        f->ComputeFacePlane();
        f->ComputeEdgePlanes();
        // Outward: the centroid lies on the negative side (a plane through it
        // keeps the face's own orientation).
        if (planemath::Dot4(planemath::ToVec(f->plane), c) > 0.0) f->plane = -f->plane;
        f->facing = f->plane.x;
        CountPlaneChange(before, f->plane);
    }
}

void Polyhedron::ResetHidden() {
    if (!visible) return;
    for (const CLinePtr& edge : edges) edge->ResetHidden();
    Update();
}

int Polyhedron::OccludeBy(Shape& occluder) {
    if (!visible) return 0;
    const Point3D& o0 = occluder.boundsMin;
    const Point3D& o1 = occluder.boundsMax;
    if (!(o1.x > boundsMin.x && o1.y > boundsMin.y && o1.z > boundsMin.z && o0.y < boundsMax.y &&
          o0.z < boundsMax.z))
        return 0;
    for (const CLinePtr& edge : edges) occluder.OccludeLine(*edge);
    return 1;
}

void Polyhedron::Draw(DC& dc, int selectionColour) {
    if (!visible) return;
    const int c = selected ? selectionColour : colour;
    for (const CLinePtr& edge : edges) edge->Draw(dc, c);
}

int Polyhedron::HitTest(Point3D p, int selectionType) {
    if (!visible) return 0;
    for (const PointPtr& v : vertices) {
        if (!v->HitTest(p, selectionType)) continue;
        if (selectionType == 1) {
            pickedPart = v;
            return 1;
        }
        if (selectionType == 4) {
            SetSelected(true);
            return 4;
        }
    }
    if (selectionType == 1) return 0;
    for (const CLinePtr& edge : edges) {
        if (!edge->HitTest(p, selectionType)) continue;
        if (selectionType == 2) {
            pickedPart = edge;
            return 2;
        }
        if (selectionType == 4) {
            SetSelected(true);
            return 4;
        }
    }
    if (selectionType == 2) return 0;
    for (const FacePtr& face : faces) {
        if (!face->HitTest(p, selectionType)) continue;
        if (selectionType == 3) {
            pickedPart = face;
            return 3;
        }
        if (selectionType == 4) {
            SetSelected(true);
            return 4;
        }
    }
    return 0;
}

void Polyhedron::SetColour(int c) {
    colour = c;
    for (const PointPtr& v : vertices) v->SetColour(c);
    for (const FacePtr& f : faces) f->SetColour(c);
    for (const CLinePtr& edge : edges) edge->SetColour(c);
}

void Polyhedron::SetSelected(bool s) {
    selected = s;
    for (const PointPtr& v : vertices) v->SetSelected(s);
    for (const CLinePtr& edge : edges) edge->SetSelected(s);
    for (const FacePtr& f : faces) f->SetSelected(s);
}

int Polyhedron::RotateAbout(CLine& axis, int angleTenths) {
    // Free vertices turn; dependent ones follow their parents.
    for (const PointPtr& v : vertices) v->RotateAbout(axis, angleTenths);
    return 1;
}

int Polyhedron::AddChildrenToTree(int level) {
    std::vector<TreeRecord>& tree = TreeList();
    for (const FacePtr& f : faces) tree.push_back({level + 1, "Plant", f});
    for (const CLinePtr& edge : edges) tree.push_back({level + 1, "Line", edge});
    for (const PointPtr& v : vertices) tree.push_back({level + 1, "Point", v});
    return 0;
}

Shape* Polyhedron::Owner() { return owner; }
