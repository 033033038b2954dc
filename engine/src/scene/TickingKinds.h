// Which shapes have something to do on Tick. The base's Tick does nothing and
// none of the engine's own kinds overrides it, so the frame's Tick pass over a
// scene of them can be left out without changing anything.
#pragma once

#include "shapes/Shape.h"

// Whether some kind of the engine's own declares a Tick of its own; worked out
// from the kinds' declarations when the engine is compiled.
extern const bool engineKindsTick;

// Whether Tick may do something for `shape`: true for a kind that is not one
// of the engine's own (one a test derives, say), or when engineKindsTick.
bool MayTick(const Shape& shape);
