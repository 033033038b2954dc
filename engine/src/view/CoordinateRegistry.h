// The registry of every free point's coordinate record. A change of view walks
// it to re-express each record in the new view, so free points keep their
// world position while the picture turns.
#pragma once

#include <boost/shared_ptr.hpp>
#include <cstddef>
#include <functional>
#include <list>

#include "math/Point3D.h"

using CoordinateRecord = boost::shared_ptr<Point3D>;

// The registry itself, front to back. It never shrinks.
std::list<CoordinateRecord>& CoordinateRegistry();

// Registers a new record: the first entry that nobody but the registry holds
// any more is reused, otherwise the record is appended. Registration keeps an
// index of the entries that may be reusable, so it does not walk the registry
// (only once after the registry was replaced or changed behind its back).
void RegisterCoordinate(const CoordinateRecord& record);

// RegisterCoordinate for the record of a free point, which keeps it until it
// reports letting go with ReleaseCoordinate. Until then its entry cannot be
// reused, so registration need not look at it.
void RegisterPointCoordinate(const CoordinateRecord& record);

// A free point lets go of its record: from now on the record's entry may
// become reusable.
void ReleaseCoordinate(const CoordinateRecord& record);

// Entries and reuse candidates registration and release have looked at so
// far, for tests that count the work.
std::size_t CoordinateRegistryVisits();

// Forgets every record that has gone, in what registration keeps and in the
// kept world positions. Called once a whole scene has been let go of (a read,
// an undo, a new scene), so that what the registry keeps besides its entries
// follows the live records rather than every scene the process ever held.
void ForgetGoneRecords();

// Takes every registered record to world coordinates, runs `changeView` (which
// rebuilds the matrices) and brings every record back into the new view. The
// world positions are kept exactly (WorldPositions.h), so any number of view
// changes leaves every untouched record where it was; a change that leaves
// the matrices as they were changes no record.
void ReexpressRegistry(const std::function<void()>& changeView);
