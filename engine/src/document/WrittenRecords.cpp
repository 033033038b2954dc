// Which of the registry's records a document holds.
#include "document/WrittenRecords.h"

#include <unordered_set>

#include "game/Game.h"
#include "scene/SceneLinks.h"

// Gathers the addresses of the coordinates in use, then filters the registry by them. A null line
// end fails the cast and adds nothing.
std::list<CoordinateRecord> WrittenRecords(const Game& game) {
    std::unordered_set<const Point3D*> held;
    const auto hold = [&held](const Shape* shape) {
        if (const auto* free = dynamic_cast<const PointNormal*>(shape))
            held.insert(free->coordinates.get());
    };
    for (const ShapePtr& shape : WrittenShapes(game.scene)) hold(shape.get());
    for (const CLine& line : game.helpLines) {
        hold(line.a.get());
        hold(line.b.get());
    }
    std::list<CoordinateRecord> written;
    // Walking the registry, not the unordered set, keeps its order; the null test is needed
    // because the set itself may hold null.
    for (const CoordinateRecord& record : CoordinateRegistry())
        if (record && held.count(record.get())) written.push_back(record);
    return written;
}
