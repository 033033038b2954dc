// A segment between two window positions in floating point, cut to the range
// of pixels a drawing surface can be handed, so that a segment to a point far
// beyond the window keeps its slope on the way to integer pixels.
#pragma once

#include "view/ViewState.h"

struct PixelSegment {
    double x0, y0, x1, y1;
};

// Cuts `segment` to the square of ±PixelRange (ViewState.h) along its own
// line. False when
// nothing of it lies inside, or an end is not a finite number.
bool ClipToPixelRange(PixelSegment& segment);
