// The flat, ordered list of records from which the shell builds its object
// tree, and the cursor of the walk over it. Records hold their objects, so a
// listed object stays alive until the next rebuild.
#pragma once

#include <string>
#include <vector>

#include "shapes/Shape.h"

struct TreeRecord {
    int level;        // 1 for a scene object, 2 for a part of a polyhedron
    std::string tag;  // "PHD", "Round", "Plant", "Line", "Point" or "Other"
    ShapePtr shape;
};

// The engine-wide tree list.
std::vector<TreeRecord>& TreeList();
// The position of the next record a walk delivers.
std::size_t& TreeCursor();
// Empties the list, for a scene replaced by another: its positions named the
// old scene's objects.
void ClearTreeList();
