// The coordinate registry's reuse rule as written, for checking the registry
// against: the first entry whose record nobody but the registry holds takes a
// new record, else the record is appended. The model holds no record itself,
// so it sees the same holders as the registry does.
#pragma once

#include <boost/weak_ptr.hpp>
#include <vector>

#include "view/CoordinateRegistry.h"

// The registry's records, front to back.
inline std::vector<const Point3D*> RegistryEntries() {
    std::vector<const Point3D*> out;
    for (const CoordinateRecord& r : CoordinateRegistry()) out.push_back(r.get());
    return out;
}

class WalkingRegistryModel {
public:
    // Where the next record goes: the first reusable entry, or the end.
    std::size_t FirstReusable() const {
        std::size_t i = 0;
        while (i < entries.size() && entries[i].record.use_count() > 1) ++i;
        return i;
    }
    // Puts `record` at `index`, a position FirstReusable gave.
    void Place(std::size_t index, const CoordinateRecord& record) {
        const Entry entry{record, record.get()};
        if (index < entries.size())
            entries[index] = entry;
        else
            entries.push_back(entry);
    }
    // Call just before the registry registers `record`.
    void Register(const CoordinateRecord& record) { Place(FirstReusable(), record); }
    // Takes the registry as it is now, after a change behind its back.
    void Resync() {
        entries.clear();
        for (const CoordinateRecord& r : CoordinateRegistry()) entries.push_back(Entry{r, r.get()});
    }
    std::vector<const Point3D*> Entries() const {
        std::vector<const Point3D*> out;
        for (const Entry& entry : entries) out.push_back(entry.address);
        return out;
    }

private:
    struct Entry {
        boost::weak_ptr<Point3D> record;
        const Point3D* address;
    };
    std::vector<Entry> entries;
};
