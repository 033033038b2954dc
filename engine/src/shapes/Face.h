// A planar convex polygon given by its vertices. It is drawn as its edges; its
// real work is hiding: in the hidden-line pass it marks the parts of other
// segments that lie behind it.
#pragma once

#include <list>
#include <vector>

#include "shapes/CLine.h"
#include "shapes/Points.h"

class Face : public Shape {
public:
    void AddVertex(PointPtr vertex);
    // Orders the vertices by angle around the centroid and rebuilds the edges
    // (their planes wait for the next ComputePlane).
    void Build();
    // The face's own plane alone, as ComputePlane makes it (a solid being
    // built needs no edge planes).
    void ComputeFacePlane();
    // Screen-perpendicular planes through the edges, the inside non-negative,
    // one per edge in edge order, as ComputePlane computes them.
    void ComputeEdgePlanes();
    // Whether p lies inside the face's screen projection (tolerance 1e-5),
    // judged by the edge planes as last computed; `skip` names an edge left
    // out of the test, or null.
    bool Contains(Point3D p, const CLine* skip = nullptr) const;

    void Update() override;
    // The plane, and the edge planes for the current positions.
    void ComputePlane() override;
    void ResetHidden() override;
    int OccludeBy(Shape& occluder) override;
    int OccludeLine(CLine& line) override;
    void Draw(DC& dc, int selectionColour) override;
    int HitTest(Point3D p, int selectionType) override;
    void SetColour(int colour) override;
    void SetSelected(bool selected) override;
    void SetFromCoordinates(const Point3D* points, int count) override;

    std::list<PointPtr> vertices;
    std::list<CLinePtr> edges;
    ConPointMore centroid;
    // x of the outward normal when the face belongs to a solid; negative for a back face.
    float facing = 0.0f;
    // a*x + b*y + c*z + e*w, the normal toward the viewer (a >= 0).
    Point3D plane{0.0f, 0.0f, 0.0f, 1.0f};
    // The plane's value at a point the owning solid is adding.
    float referenceDistance = 0.0f;
    // The edge planes, kept by the face itself (an edge read from a document
    // may belong to more than one face). The hidden-line pass only reads
    // them, so segments can be hidden behind one face on several threads.
    std::vector<Point3D> edgePlanes;
};

using FacePtr = boost::shared_ptr<Face>;

// A point on a segment and a face is worked out from the face's plane, so a
// plane that a frame's planes pass changes is a change of geometry (not of the
// document: planes are never saved).
void CountPlaneChange(const Point3D& before, const Point3D& after);
