// Marks that a walk over the scene's objects leaves on the objects it meets,
// so that it knows them again, and their places in its order, without a
// table beside them: each walk has a stamp of its own, and an object keeps
// the stamp of the last walk that met it. A walk's marks hold until the next
// walk begins; walks run one at a time.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "shapes/Shape.h"

class WalkMarks {
public:
    WalkMarks() : stamp(++lastStamp) {}

    // Whether this walk has met `shape`.
    bool Met(const Shape& shape) const { return shape.walkStamp == stamp; }
    // Notes that this walk met `shape` as its `place`-th object; false (and
    // nothing noted) when it met it before.
    bool Meet(Shape& shape, std::size_t place) const {
        if (Met(shape)) return false;
        shape.walkStamp = stamp;
        shape.walkPlace = place;
        return true;
    }
    // The place at which this walk met `shape` (which it has met).
    std::size_t PlaceOf(const Shape& shape) const { return shape.walkPlace; }

private:
    static inline std::atomic<std::uint64_t> lastStamp{0};
    std::uint64_t stamp;
};
