// Internal to the surface library and its tests; not an installed header.
//
// CreateRendox (IRendox.h) hands out the one surface of the process, bound to
// the window of its first call. Tests that need a surface for a window of their
// own (a widget made in the test) construct an independent one here; the caller
// owns it. The product never uses this.
#pragma once

#include <cstdint>
#include <memory>

#include "IRendox.h"

RENDOX_API std::unique_ptr<IRendox> NewRendoxSurface(std::intptr_t window);
