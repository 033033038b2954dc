// A planar convex polygon given by its vertices. It is drawn as its edges; its
// real work is hiding: in the hidden-line pass it marks the parts of other
// segments that lie behind it.
#pragma once

#include <list>

#include "shapes/CLine.h"
#include "shapes/Points.h"

class Face : public Shape {
public:
    void AddVertex(PointPtr vertex);
    // Orders the vertices by angle around the centroid and rebuilds the edges.
    void Build();
    // Screen-perpendicular planes through the edges, the inside non-negative.
    void ComputeEdgePlanes();
    // Whether p lies inside the face's screen projection (tolerance 1e-5);
    // `skip` names an edge left out of the test, or null.
    bool Contains(Point3D p, const CLine* skip = nullptr) const;

    void Update() override;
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
};

using FacePtr = boost::shared_ptr<Face>;
