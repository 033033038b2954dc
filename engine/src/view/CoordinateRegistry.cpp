// The coordinate registry of free points.
#include "view/CoordinateRegistry.h"

#include <algorithm>
#include <boost/weak_ptr.hpp>
#include <iterator>
#include <set>
#include <unordered_map>
#include <vector>

#include "view/ViewState.h"
#include "view/WorldPositions.h"

namespace {

using Entry = std::list<CoordinateRecord>::iterator;

// What registration knows of the registry, so that it finds the first
// reusable entry without walking the registry.
//
// An entry is reusable once nobody but the registry holds its record. Every
// entry that may be reusable is a candidate: those that were reusable or held
// by silent holders when the registry was last indexed, those whose record a
// free point has let go of, and those registered by someone else than a free
// point. Entries put there behind registration's back (a document's registry)
// change the registry's size or last entry, and the registry is indexed again.
struct ReuseIndex {
    // The registry as the last indexing or registration left it.
    std::size_t size = 0;
    const CoordinateRecord* last = nullptr;
    const Point3D* lastRecord = nullptr;
    // Every entry by its place from the front, and the place of each record.
    std::vector<Entry> entries;
    std::unordered_map<const Point3D*, std::size_t> placeOf;
    // Places of the entries that may be reusable, front first.
    std::set<std::size_t> candidates;
    // Records that may lose their last holder but the registry without anyone
    // telling, kept for the next indexing: those registered by someone else
    // than their free point, and those free points have let go of.
    std::vector<boost::weak_ptr<Point3D>> silent;
    // When `silent` next drops the records that have gone.
    std::size_t dropGoneAt = 64;
    // Entries and candidates looked at so far.
    std::size_t visits = 0;
};

// Never destroyed: free points that outlive the other statics at process exit
// still report to it.
ReuseIndex& Index() {
    static ReuseIndex* const index = new ReuseIndex;
    return *index;
}

bool LeftAsSeen(const std::list<CoordinateRecord>& registry, const ReuseIndex& index) {
    if (registry.size() != index.size) return false;
    return registry.empty() ||
           (&registry.back() == index.last && registry.back().get() == index.lastRecord);
}

void DropGoneSilentRecords(ReuseIndex& index) {
    auto& records = index.silent;
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [](const boost::weak_ptr<Point3D>& r) { return r.expired(); }),
                  records.end());
    index.dropGoneAt = 2 * records.size() + 64;
}

void RememberLast(const std::list<CoordinateRecord>& registry, ReuseIndex& index) {
    index.size = registry.size();
    index.last = registry.empty() ? nullptr : &registry.back();
    index.lastRecord = registry.empty() ? nullptr : registry.back().get();
}

// Indexes the registry afresh after a change behind registration's back: one
// walk, whose cost the change itself (a document read) already paid.
void IndexAfresh(std::list<CoordinateRecord>& registry, ReuseIndex& index) {
    index.entries.clear();
    index.placeOf.clear();
    index.candidates.clear();
    for (Entry entry = registry.begin(); entry != registry.end(); ++entry) {
        const std::size_t place = index.entries.size();
        ++index.visits;
        index.entries.push_back(entry);
        if (*entry) index.placeOf[entry->get()] = place;
        if (entry->use_count() <= 1) index.candidates.insert(place);
    }
    DropGoneSilentRecords(index);
    for (const boost::weak_ptr<Point3D>& r : index.silent) {
        const auto found = index.placeOf.find(r.lock().get());
        if (found != index.placeOf.end()) index.candidates.insert(found->second);
    }
    RememberLast(registry, index);
}

ReuseIndex& IndexOf(std::list<CoordinateRecord>& registry) {
    ReuseIndex& index = Index();
    if (!LeftAsSeen(registry, index)) IndexAfresh(registry, index);
    return index;
}

// The reuse rule: the first entry that nobody but the registry holds takes
// the record, else it goes to the end.
void Register(const CoordinateRecord& record, bool ownerReportsRelease) {
    std::list<CoordinateRecord>& registry = CoordinateRegistry();
    ReuseIndex& index = IndexOf(registry);
    std::size_t place = index.entries.size();
    for (const std::size_t candidate : index.candidates) {
        ++index.visits;
        if (index.entries[candidate]->use_count() <= 1) {
            place = candidate;
            break;
        }
    }
    if (place < index.entries.size()) {
        CoordinateRecord& entry = *index.entries[place];
        if (entry) index.placeOf.erase(entry.get());
        entry = record;
        index.candidates.erase(place);
    } else {
        registry.push_back(record);
        index.entries.push_back(std::prev(registry.end()));
    }
    index.placeOf[record.get()] = place;
    if (!ownerReportsRelease) {
        index.candidates.insert(place);
        index.silent.push_back(record);
        if (index.silent.size() >= index.dropGoneAt) DropGoneSilentRecords(index);
    }
    RememberLast(registry, index);
}

}  // namespace

std::list<CoordinateRecord>& CoordinateRegistry() {
    static std::list<CoordinateRecord> registry;
    return registry;
}

void RegisterCoordinate(const CoordinateRecord& record) { Register(record, false); }

void RegisterPointCoordinate(const CoordinateRecord& record) { Register(record, true); }

void ReleaseCoordinate(const CoordinateRecord& record) {
    // The registry itself is not touched: points that outlive it at process
    // exit still report. When the index is stale the next registration
    // indexes afresh and finds the record among the silent ones.
    ReuseIndex& index = Index();
    const auto found = index.placeOf.find(record.get());
    if (found != index.placeOf.end()) index.candidates.insert(found->second);
    // Someone else may still hold it, and the registry may be put aside and
    // come back: kept until it has gone.
    index.silent.push_back(record);
    if (index.silent.size() >= index.dropGoneAt) DropGoneSilentRecords(index);
}

void ForgetGoneRecords() {
    ReuseIndex& index = Index();
    DropGoneSilentRecords(index);
    index.silent.shrink_to_fit();
    // The index of the scene let go of: the next registration indexes the
    // registry that replaced it.
    std::vector<Entry>().swap(index.entries);
    std::unordered_map<const Point3D*, std::size_t>().swap(index.placeOf);
    index.candidates.clear();
    index.size = 0;
    index.last = nullptr;
    index.lastRecord = nullptr;
    ForgetGonePositions();
}

std::size_t CoordinateRegistryVisits() { return Index().visits; }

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
