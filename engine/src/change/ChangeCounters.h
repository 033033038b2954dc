// Counts of the changes the engine has seen, one per kind of change, so that
// whoever keeps work derived from the scene can tell whether it still holds:
//
// - geometry: anything hidden lines or computed positions depend on (free
//   point positions, the view's matrices, the scene's lists, visibility,
//   a face's plane, document reads, animation steps);
// - appearance: anything only the drawing depends on (selection, colour,
//   labels, help lines, the view's origin and units);
// - document: anything a saved document holds, which undo and the modified
//   mark depend on.
//
// Each count only ever grows. A change is counted after it has been made, so
// nothing worked out between the change and the count can be kept under the
// new count.
#pragma once

#include <cstdint>

enum ChangeKind : unsigned {
    GeometryChange = 1,
    AppearanceChange = 2,
    DocumentChange = 4,
    EveryChange = GeometryChange | AppearanceChange | DocumentChange,
};

struct ChangeCounts {
    std::uint64_t geometry;
    std::uint64_t appearance;
    std::uint64_t document;
};

// The counts so far; every one starts at 1, so a value of 0 never matches.
const ChangeCounts& Changes();

// Counts one change of each kind in `kinds` (ChangeKind bits).
void CountChange(unsigned kinds);

// Test switch: with caches off, nothing is kept between two uses (positions
// are worked out at every query, frames redo every pass), so a test can
// compare the kept results with fresh ones. On by default.
void SetCachesEnabled(bool enabled);
bool CachesEnabled();
