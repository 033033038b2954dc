// The kept world positions of coordinate records.
#include "view/WorldPositions.h"

#include <algorithm>
#include <boost/weak_ptr.hpp>
#include <cmath>
#include <unordered_map>

#include "view/ViewState.h"

namespace {

struct KeptPosition {
    // Tells a live record from a later one made at the same address.
    boost::weak_ptr<Point3D> record;
    Vector3d world;
    // The view value PlaceAt wrote; a record holding anything else was
    // written by someone else since.
    float x, y, z;
    // The placing round in which the record was last placed.
    unsigned round;
};

// Counts the rounds in which every registered record is placed again.
unsigned placingRound = 0;

using KeptPositions = std::unordered_map<const Point3D*, KeptPosition>;

// Never destroyed: free points that outlive the other statics at process exit
// may still be asked for their position.
KeptPositions& Kept() {
    static KeptPositions* const kept = new KeptPositions;
    return *kept;
}

// The entries of records that have gone. PlaceAt drops them whenever the
// table holds many more entries than there are live records.
void DropGoneRecords(KeptPositions& kept) {
    for (auto i = kept.begin(); i != kept.end();)
        i = i->second.record.expired() ? kept.erase(i) : std::next(i);
}

double Row(const float (&row)[3], double x, double y, double z) {
    return static_cast<double>(row[0]) * x + static_cast<double>(row[1]) * y +
           static_cast<double>(row[2]) * z;
}

bool MapsOnto(const Vector3d& world, const Point3D& record) {
    const Point3D view = ViewPositionOf(world, record.w);
    return view.x == record.x && view.y == record.y && view.z == record.z;
}

// The world position a record not known yet was made from. Most records were
// made from a float world position through ToView, often with coordinates of
// exactly 0; a float position that maps exactly onto the record (taken to
// world, its coordinates rounded to float, those much smaller than the rest
// made 0, or each moved by one float step) is taken as its place, so that the
// record comes back to the bit whenever its view does. Otherwise the record
// taken to world.
Vector3d MadeFrom(const Point3D& record) {
    const Vector3d world = ViewToWorld(record);
    const float rounded[3] = {static_cast<float>(world.x), static_cast<float>(world.y),
                              static_cast<float>(world.z)};
    const float size = std::max({std::fabs(rounded[0]), std::fabs(rounded[1]), std::fabs(rounded[2])});
    const auto flushed = [size](float c) { return std::fabs(c) < 1e-6f * size ? 0.0f : c; };
    const Vector3d zeroed{flushed(rounded[0]), flushed(rounded[1]), flushed(rounded[2])};
    if (MapsOnto(zeroed, record)) return zeroed;
    for (int step = 0; step < 27; ++step) {
        float c[3];
        for (int i = 0, s = step; i < 3; ++i, s /= 3)
            c[i] = s % 3 == 0 ? rounded[i] : std::nextafter(rounded[i], s % 3 == 1 ? -INFINITY : INFINITY);
        const Vector3d candidate{c[0], c[1], c[2]};
        if (MapsOnto(candidate, record)) return candidate;
    }
    return world;
}

}  // namespace

Vector3d ViewToWorld(const Point3D& view) {
    const auto& m = View().inverseMatrix.m;
    return {Row(m[0], view.x, view.y, view.z), Row(m[1], view.x, view.y, view.z),
            Row(m[2], view.x, view.y, view.z)};
}

Point3D ViewPositionOf(const Vector3d& world, float w) {
    // Rounded to float first and then taken through the view matrix as ToView
    // does, so that a point made at a world position in some view gets back
    // the very record it was made with whenever that view comes back.
    Point3D view(static_cast<float>(world.x), static_cast<float>(world.y),
                 static_cast<float>(world.z), w);
    ToView(view);
    return view;
}

Vector3d WorldOf(const CoordinateRecord& record) {
    if (!record) return {};
    const KeptPositions& kept = Kept();
    const auto found = kept.find(record.get());
    if (found != kept.end()) {
        const KeptPosition& k = found->second;
        if (!k.record.expired() && record->x == k.x && record->y == k.y && record->z == k.z)
            return k.world;
    }
    return MadeFrom(*record);
}

void PlaceAt(const CoordinateRecord& record, const Vector3d& world) {
    if (!record) return;
    *record = ViewPositionOf(world, record->w);
    KeptPositions& kept = Kept();
    kept[record.get()] = {record, world, record->x, record->y, record->z, placingRound};
    if (kept.size() > 2 * CoordinateRegistry().size() + 64) DropGoneRecords(kept);
}

void BeginPlacingAll() { ++placingRound; }

void EndPlacingAll() {
    KeptPositions& kept = Kept();
    // Entries are updated in place, so a round allocates nothing for records
    // kept before; only records left out of it are dropped.
    for (auto i = kept.begin(); i != kept.end();)
        i = i->second.round != placingRound ? kept.erase(i) : std::next(i);
}

void ForgetGonePositions() { DropGoneRecords(Kept()); }
