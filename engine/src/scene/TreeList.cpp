// The engine-wide tree list and its cursor.
#include "scene/TreeList.h"

std::vector<TreeRecord>& TreeList() {
    static std::vector<TreeRecord> list;
    return list;
}

std::size_t& TreeCursor() {
    static std::size_t cursor = 0;
    return cursor;
}

void ClearTreeList() {
    TreeList().clear();
    TreeCursor() = 0;
}
