// The registry of every free point's coordinate record. A change of view walks
// it to re-express each record in the new view, so free points keep their
// world position while the picture turns.
#pragma once

#include <boost/shared_ptr.hpp>
#include <functional>
#include <list>

#include "math/Point3D.h"

using CoordinateRecord = boost::shared_ptr<Point3D>;

// The registry itself, front to back. It never shrinks.
std::list<CoordinateRecord>& CoordinateRegistry();

// Registers a new record: the first entry that nobody but the registry holds
// any more is reused, otherwise the record is appended.
void RegisterCoordinate(const CoordinateRecord& record);

// Takes every registered record to world coordinates, runs `changeView` (which
// rebuilds the matrices) and brings every record back into the new view.
void ReexpressRegistry(const std::function<void()>& changeView);
