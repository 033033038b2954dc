// The coordinate records a document holds.
#pragma once

#include <list>

#include "view/CoordinateRegistry.h"

class Game;

// The registry's records, in registry order, that a free point of the
// document holds (WrittenShapes) or a help line holds (the help lines take
// them back from the registry when the document is read). The records of
// deleted points wait in the registry to be reused and are left out.
std::list<CoordinateRecord> WrittenRecords(const Game& game);
