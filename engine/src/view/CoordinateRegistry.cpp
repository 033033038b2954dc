// The coordinate registry of free points.
#include "view/CoordinateRegistry.h"

#include "view/ViewState.h"

std::list<CoordinateRecord>& CoordinateRegistry() {
    static std::list<CoordinateRecord> registry;
    return registry;
}

void RegisterCoordinate(const CoordinateRecord& record) {
    for (CoordinateRecord& entry : CoordinateRegistry()) {
        if (entry.use_count() <= 1) {
            entry = record;
            return;
        }
    }
    CoordinateRegistry().push_back(record);
}

void ReexpressRegistry(const std::function<void()>& changeView) {
    for (CoordinateRecord& entry : CoordinateRegistry())
        if (entry) ToWorld(*entry);
    changeView();
    for (CoordinateRecord& entry : CoordinateRegistry())
        if (entry) ToView(*entry);
}
