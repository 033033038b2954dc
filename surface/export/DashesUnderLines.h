// Drafting's rule where a hidden line and a visible one fall on the same
// place of the page: the visible one wins, and no dashes are drawn over it.
#pragma once

#include <vector>

#include "Figure.h"

// Cuts from every dashed line and dashed curve the stretches that lie on a
// solid line or solid curve (within the sub-pixel rounding of their ends); a
// dashed item wholly on solid ones goes, one partly on them keeps the pieces
// off them (a curve's pieces are exact parts of it). Other items stay as they
// are, in their order.
void RemoveDashesUnderSolidStrokes(std::vector<FigureItem>& items);
