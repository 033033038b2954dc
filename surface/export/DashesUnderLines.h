// Drafting's rule where a hidden line and a visible one fall on the same
// place of the page: the visible one wins, and no dashes are drawn over it.
#pragma once

#include <vector>

#include "Figure.h"

// Cuts from every dashed line the stretches that lie on a solid line (within
// the sub-pixel rounding of their ends); a dashed line wholly on solid lines
// goes, one partly on them keeps the pieces off them. Other items stay as
// they are, in their order.
void RemoveDashesUnderSolidLines(std::vector<FigureItem>& items);
