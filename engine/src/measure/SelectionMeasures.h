// The measures of the scene's current selection, as the facade hands them out.
#pragma once

#include <cstddef>
#include <vector>

#include "GameApi.h"

class Container;

// Appends the measures of the selection to `out`, at most `limit` of them, in
// the order GameApi::GetMeasurements gives; returns how many the selection
// has. An object listed twice in a selection list is measured once.
int MeasureSelection(const Container& scene, std::vector<Measurement>& out, std::size_t limit);
