// The checks a scene must pass to be read from a document: the archive only
// guarantees that objects have the right kinds, not that they hold what the
// engine relies on.
#pragma once

#include <list>

#include "scene/Container.h"
#include "view/CoordinateRegistry.h"
#include "view/ViewState.h"

// True when `axes` is the scene's own axes object, every list entry and every
// part an object is computed from is there, every animator has what it moves,
// no object is computed from itself (which would recurse without end) or lies
// deeper than MaximumDepth, every stored number is finite, and the view and
// the stored places are ones the program makes: a view that turns without
// stretching at one pixel per unit or more, places within a hundred times
// MaximumCoordinate (GameApi.h), so that no view turn leaves a place that is
// not finite. Reads run it on what they read, saves on the
// engine's scene before they write, so a save never writes what no read takes.
bool IsSoundScene(const Container& scene, const CCoordinatePtr& axes, const ViewState& view,
                  const std::list<CoordinateRecord>& registry);
