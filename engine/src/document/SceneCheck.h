// The checks a scene read from a document must pass before the engine takes
// it: the archive only guarantees that objects have the right kinds, not that
// they hold what the engine relies on.
#pragma once

#include "document/SceneArchives.h"
#include "scene/Container.h"

// True when every list entry and every part an object is computed from is
// there, every animator has what it moves, no object is computed from itself
// (which would recurse without end) or along so many paths that working it out
// would take ages, and the view and every stored number are finite.
bool IsSoundScene(const Container& scene, const LoadContext& context);
