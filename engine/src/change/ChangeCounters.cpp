// The engine's change counts.
#include "change/ChangeCounters.h"

namespace {

ChangeCounts counts{1, 1, 1};
bool cachesEnabled = true;

}  // namespace

// Refers to the live counts, so a caller must copy a value to compare it later.
const ChangeCounts& Changes() { return counts; }

void CountChange(unsigned kinds) {
    // Bits are tested separately: 5 (GeometryChange | DocumentChange) raises two counts and leaves
    // appearance alone.
    if (kinds & GeometryChange) ++counts.geometry;
    if (kinds & AppearanceChange) ++counts.appearance;
    if (kinds & DocumentChange) ++counts.document;
}

void SetCachesEnabled(bool enabled) { cachesEnabled = enabled; }

bool CachesEnabled() { return cachesEnabled; }
