// The faces, solids and round solids of one frame, sorted by their screen extent, so that a
// segment meets only the occluders whose boxes can overlap its own instead of
// every occluder of the scene.
//
// Skipping the other occluders changes nothing: a segment's own box test
// would refuse them, and hidden stretches merge into the same union whatever
// the order in which occluders add them.
#pragma once

#include <vector>

#include "shapes/CLine.h"

class OccluderIndex {
public:
    // Indexes every occluder by its bounding box as the frame's reset left it.
    template <class FaceList, class PolyhedronList, class RoundList>
    OccluderIndex(const FaceList& faces, const PolyhedronList& polyhedra, const RoundList& rounds) {
        for (const auto& face : faces) Add(*face);
        for (const auto& polyhedron : polyhedra) Add(*polyhedron);
        for (const auto& round : rounds) Add(*round);
        Sort();
    }

    // line.OccludeBy(occluder) for every occluder whose box can overlap the line's.
    void OccludeLine(CLine& line) const;
    // Every occluder whose box can overlap the box lo..hi and reaches nearer
    // the viewer than lo, in the index's order.
    std::vector<Shape*> Overlapping(const Point3D& lo, const Point3D& hi) const;

private:
    struct Entry {
        Shape* shape;
        float minY, maxY, minZ, maxZ, maxX;
    };

    void Add(Shape& occluder);
    void Sort();
    // f(entry) for every entry whose box overlaps lo..hi and reaches past lo.x.
    template <class F>
    void ForEachOverlapping(const Point3D& lo, const Point3D& hi, F f) const;

    std::vector<Entry> entries;  // sorted by minY
    float widestY = 0.0f;        // the largest maxY - minY of any entry
};
