// Box-sorted occluders for the segment pass of hidden-line removal.
#include "scene/OccluderIndex.h"

#include <algorithm>
#include <cmath>

void OccluderIndex::Add(Shape& occluder) {
    const Point3D& lo = occluder.boundsMin;
    const Point3D& hi = occluder.boundsMax;
    // A segment's box test compares these strictly; a box with NaN in y passes
    // it for no segment, so it is left out (and never reaches the sort).
    if (std::isnan(lo.y) || std::isnan(hi.y)) return;
    entries.push_back(Entry{&occluder, lo.y, hi.y, lo.z, hi.z, hi.x});
}

void OccluderIndex::Sort() {
    // Stable, so occluders at the same height keep the scene's order.
    std::stable_sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.minY < b.minY; });
    for (const Entry& e : entries) widestY = std::max(widestY, e.maxY - e.minY);
}

template <class F>
void OccluderIndex::ForEachOverlapping(const Point3D& lo, const Point3D& hi, F f) const {
    // Candidates start where minY could still reach past the box's minY.
    const float from = lo.y - widestY;
    auto e = std::lower_bound(entries.begin(), entries.end(), from,
                              [](const Entry& entry, float y) { return entry.minY < y; });
    for (; e != entries.end() && e->minY < hi.y; ++e) {
        if (e->maxY > lo.y && e->maxZ > lo.z && e->minZ < hi.z && e->maxX > lo.x) f(*e);
    }
}

void OccluderIndex::OccludeLine(CLine& line) const {
    if (!line.visible) return;
    ForEachOverlapping(line.boxMin, line.boxMax,
                       [&line](const Entry& e) { line.OccludeBy(*e.shape); });
}

std::vector<Shape*> OccluderIndex::Overlapping(const Point3D& lo, const Point3D& hi) const {
    std::vector<Shape*> found;
    ForEachOverlapping(lo, hi, [&found](const Entry& e) { found.push_back(e.shape); });
    return found;
}
