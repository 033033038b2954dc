// The convex solid spanned by a set of points: built as an incremental convex
// hull of faces sharing edges, drawn as its edges, and hiding whatever lies
// behind it.
#pragma once

#include <list>

#include "shapes/Face.h"

class HullLinks;

class Polyhedron : public Shape {
public:
    Polyhedron();
    // Frees the faces and edges, which hold each other.
    ~Polyhedron() override;

    // Whether p + t*d + u*(1, 0, 0) lies on or behind every face but the two skipped.
    virtual bool IsInside(const Face* skip1, const Face* skip2, Point3D p, Point3D d, float t,
                          float u);
    virtual void ClearParts();
    virtual void AddVertex(PointPtr vertex);
    // Builds the hull of all vertices into faces and shared edges.
    virtual void Build();
    virtual void SetReferenceDistances(PointPtr point);
    // The first private edge of a that is the same edge as one of b's.
    virtual bool FindSharedEdge(Face& a, Face& b, CLinePtr& out);

    // Adds one point to a spatial hull; `tolerance` is the distance within
    // which a point counts as lying on a face.
    void AddPointToHull(PointPtr point, float tolerance);

    void Update() override;
    void ComputePlane() override;
    void ResetHidden() override;
    int OccludeBy(Shape& occluder) override;
    int OccludeLine(CLine& line) override;
    void Draw(DC& dc, int selectionColour) override;
    int HitTest(Point3D p, int selectionType) override;
    void SetColour(int colour) override;
    void SetSelected(bool selected) override;
    int RotateAbout(CLine& axis, int angleTenths) override;
    int AddChildrenToTree(int level) override;
    Shape* Owner() override;

    Polyhedron* owner;
    std::list<PointPtr> vertices;
    std::list<CLinePtr> edges;
    std::list<FacePtr> faces;
    ConPointMore centroid;

protected:
    // Empties `faces` and `edges` after unlinking each face's own edges from
    // their faces: a face owns its edges and a linked edge names its faces, so
    // without this the discarded parts would keep each other alive.
    void ReleaseParts();

private:
    // The incremental hull over all vertices; returns the base face made from
    // the first three (null with fewer than three vertices).
    FacePtr BuildIncrementally();
    // AddPointToHull, keeping `links` in step with every change it makes.
    void AddPoint(const PointPtr& point, float tolerance, HullLinks& links);
    // Names the two faces of every edge that two faces now share and that
    // `edges` does not list yet, in the order of the face pairs.
    void LinkSharedEdges(HullLinks& links);
    // The centroid of the points Build has taken so far, summed in double.
    struct RunningCentroid {
        double x = 0.0, y = 0.0, z = 0.0;
        int count = 0;
        double largest = 0.0;  // the largest coordinate size taken
        void Add(const Point3D& p);
    };
    // ComputePlane while Build runs, when nothing moves: each face's own plane
    // is what its last computation gave, so only its orientation is redone,
    // and `estimate` decides it wherever rounding cannot matter.
    void OrientFacesWhileBuilding(const RunningCentroid& estimate);
};

using PolyhedronPtr = boost::shared_ptr<Polyhedron>;
