// The segment between two points. Besides its geometry it carries the result
// of the hidden-line pass: the sorted parameter ranges of the segment that lie
// behind some face or solid, drawn dashed while the rest is drawn solid.
#pragma once

#include <atomic>
#include <cstdint>
#include <list>

#include "shapes/Point.h"

class Face;

// A hidden stretch of a segment, as parameters t of A + t * (B - A).
struct HiddenInterval {
    float lo;
    float hi;
};

class CLine : public Shape {
public:
    void SetEnds(PointPtr first, PointPtr second);
    PointPtr GetA() const { return a; }
    PointPtr GetB() const { return b; }
    // B - A on all four components (w = 0).
    Point3D Direction() const;
    // The same two end points in either order, or else the same two faces.
    bool SameEdge(const CLine& other) const;
    // False for a segment without both ends, an edge between two back faces,
    // or one already hidden over its whole length.
    bool CanBeHidden() const;
    // Merges [lo, hi] into the sorted, disjoint hidden list.
    void HideInterval(float lo, float hi);
    // The whole segment dashed, whatever the hidden-line pass found.
    void DrawDashed(DC& dc, int selectionColour);

    // Recomputes the segment's own box from its end points.
    void Update() override;
    int HitTest(Point3D p, int selectionType) override;
    // Two new free points from the first two world positions.
    void SetFromCoordinates(const Point3D* points, int count) override;
    void ResetHidden() override;
    int OccludeBy(Shape& occluder) override;
    void Draw(DC& dc, int selectionColour) override;
    int RotateAbout(CLine& axis, int angleTenths) override;

    std::list<HiddenInterval> hidden;
    PointPtr a;
    PointPtr b;
    // The two faces sharing this segment when it is an edge of a polyhedron.
    boost::shared_ptr<Face> face1;
    boost::shared_ptr<Face> face2;
    // Fraction of the way from A to B of the last hit on the segment body.
    float pickParameter = 0.5f;
    Point3D boxMin;
    Point3D boxMax;
    // The number of the last pass over the scene's segments on several threads
    // that took this segment: one listed twice is taken by one thread only.
    std::atomic<std::uint64_t> threadedPass{0};
};

using CLinePtr = boost::shared_ptr<CLine>;
