// The kept world positions of coordinate records.
#include "view/WorldPositions.h"

#include <boost/weak_ptr.hpp>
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
};

using KeptPositions = std::unordered_map<const Point3D*, KeptPosition>;

// Never destroyed: free points that outlive the other statics at process exit
// may still be asked for their position.
KeptPositions& Kept() {
    static KeptPositions* const kept = new KeptPositions;
    return *kept;
}

// Records that have gone take their entries with them now and then, so the
// table never holds many more entries than there are live records.
void DropGoneRecords(KeptPositions& kept) {
    if (kept.size() <= 2 * CoordinateRegistry().size() + 64) return;
    for (auto i = kept.begin(); i != kept.end();)
        i = i->second.record.expired() ? kept.erase(i) : std::next(i);
}

double Row(const float (&row)[3], double x, double y, double z) {
    return static_cast<double>(row[0]) * x + static_cast<double>(row[1]) * y +
           static_cast<double>(row[2]) * z;
}

}  // namespace

Vector3d ViewToWorld(const Point3D& view) {
    const auto& m = View().inverseMatrix.m;
    return {Row(m[0], view.x, view.y, view.z), Row(m[1], view.x, view.y, view.z),
            Row(m[2], view.x, view.y, view.z)};
}

Point3D ViewPositionOf(const Vector3d& world, float w) {
    const auto& m = View().viewMatrix.m;
    return {static_cast<float>(Row(m[0], world.x, world.y, world.z)),
            static_cast<float>(Row(m[1], world.x, world.y, world.z)),
            static_cast<float>(Row(m[2], world.x, world.y, world.z)), w};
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
    return ViewToWorld(*record);
}

void PlaceAt(const CoordinateRecord& record, const Vector3d& world) {
    if (!record) return;
    *record = ViewPositionOf(world, record->w);
    KeptPositions& kept = Kept();
    kept[record.get()] = {record, world, record->x, record->y, record->z};
    DropGoneRecords(kept);
}

void ForgetWorldPositions() { Kept().clear(); }
