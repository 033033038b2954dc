// The coordinate registry of free points.
#include "view/CoordinateRegistry.h"

#include <algorithm>
#include <boost/weak_ptr.hpp>
#include <unordered_set>
#include <vector>

#include "view/ViewState.h"
#include "view/WorldPositions.h"

namespace {

// What registration knows of the registry, so that it can append without
// walking the registry when no entry can be reusable, as is the rule while a
// scene is being built.
//
// An entry is reusable once nobody but the registry holds its record. After
// each registration every entry is one of these: held by a free point, which
// reports when it lets go; holding one of `records`; reusable already (then
// `reusableLeft` is set); or put there behind registration's back, which
// changes the registry's size or last entry. Entries that arrive that way (a
// document's registry) are held by the free points that arrive with them.
struct ReuseWatch {
    // The registry as the last registration left it.
    std::size_t size = 0;
    const CoordinateRecord* last = nullptr;
    const Point3D* lastRecord = nullptr;
    // Some entry was still reusable when the last registration walked the registry.
    bool reusableLeft = false;
    // Records that may lose their last holder but the registry without anyone
    // telling: those a free point has let go of, and those registered by
    // someone else than their free point.
    std::vector<boost::weak_ptr<Point3D>> records;
    // When `records` next drops the records that have gone (ReleaseCoordinate).
    std::size_t dropGoneAt = 64;
};

// Never destroyed: free points that outlive the other statics at process exit
// still report to it.
ReuseWatch& Watch() {
    static ReuseWatch* const watch = new ReuseWatch;
    return *watch;
}

void DropExpired(std::vector<boost::weak_ptr<Point3D>>& records) {
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [](const boost::weak_ptr<Point3D>& r) { return r.expired(); }),
                  records.end());
}

bool LeftAsSeen(const std::list<CoordinateRecord>& registry, const ReuseWatch& watch) {
    if (registry.size() != watch.size) return false;
    return registry.empty() ||
           (&registry.back() == watch.last && registry.back().get() == watch.lastRecord);
}

// Whether a watched record is held by one owner only, which may be the
// registry. Records nobody holds any more are forgotten: the registry is not
// among their owners.
bool WatchedRecordMayBeFree(ReuseWatch& watch) {
    auto& records = watch.records;
    DropExpired(records);
    return std::any_of(records.begin(), records.end(),
                       [](const boost::weak_ptr<Point3D>& r) { return r.use_count() == 1; });
}

// The reuse rule itself, walking the registry from the front. The walk goes on
// to the end to learn what the next registration needs: whether an entry is
// still reusable, and which watched records are still in the registry.
void ReuseOrAppend(std::list<CoordinateRecord>& registry, const CoordinateRecord& record,
                   ReuseWatch& watch) {
    std::unordered_set<const Point3D*> watched;
    for (const boost::weak_ptr<Point3D>& r : watch.records)
        if (const CoordinateRecord held = r.lock()) watched.insert(held.get());
    watch.records.clear();
    watch.reusableLeft = false;
    bool placed = false;
    for (CoordinateRecord& entry : registry) {
        const bool reusable = entry.use_count() <= 1;
        if (reusable && !placed) {
            entry = record;
            placed = true;
            continue;
        }
        watch.reusableLeft |= reusable;
        if (watched.erase(entry.get())) watch.records.push_back(entry);
    }
    if (!placed) registry.push_back(record);
}

void Register(const CoordinateRecord& record, bool ownerReportsRelease) {
    std::list<CoordinateRecord>& registry = CoordinateRegistry();
    ReuseWatch& watch = Watch();
    if (!LeftAsSeen(registry, watch) || watch.reusableLeft || WatchedRecordMayBeFree(watch))
        ReuseOrAppend(registry, record, watch);
    else
        registry.push_back(record);
    if (!ownerReportsRelease) watch.records.push_back(record);
    watch.size = registry.size();
    watch.last = &registry.back();
    watch.lastRecord = registry.back().get();
}

}  // namespace

std::list<CoordinateRecord>& CoordinateRegistry() {
    static std::list<CoordinateRecord> registry;
    return registry;
}

void RegisterCoordinate(const CoordinateRecord& record) { Register(record, false); }

void RegisterPointCoordinate(const CoordinateRecord& record) { Register(record, true); }

void ReleaseCoordinate(const CoordinateRecord& record) {
    ReuseWatch& watch = Watch();
    watch.records.push_back(record);
    // A scene freed as a whole (a read, an undo) lets go of every record at
    // once and registers none: the records that have gone are dropped
    // whenever the list has doubled, so it stays as long as the live ones.
    if (watch.records.size() < watch.dropGoneAt) return;
    DropExpired(watch.records);
    watch.dropGoneAt = 2 * watch.records.size() + 64;
}

void ForgetGoneRecords() {
    ReuseWatch& watch = Watch();
    DropExpired(watch.records);
    watch.records.shrink_to_fit();
    watch.dropGoneAt = 2 * watch.records.size() + 64;
    ForgetGonePositions();
}

void ReexpressRegistry(const std::function<void()>& changeView) {
    std::list<CoordinateRecord>& registry = CoordinateRegistry();
    const ViewState before = View();
    // Each record's world place, exact wherever it is still known, so that
    // turning the view back and forth never wears the figure out.
    std::vector<Vector3d> worlds;
    worlds.reserve(registry.size());
    for (const CoordinateRecord& entry : registry) worlds.push_back(WorldOf(entry));
    changeView();
    // The view in use again: every record already holds its place in it.
    if (SameMatrices(before, View())) return;
    // Only the registry's records keep a world position from here on.
    BeginPlacingAll();
    auto world = worlds.begin();
    for (const CoordinateRecord& entry : registry) PlaceAt(entry, *world++);
    EndPlacingAll();
}
