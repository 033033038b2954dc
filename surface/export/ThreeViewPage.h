// The three views of a figure on one drafting page, laid out as Chinese
// drafting does: the front view top left, the left view to its right, the top
// view below the front view, each titled underneath.
#pragma once

#include <QFont>
#include <QString>
#include <array>

#include "Figure.h"

// The views as the engine draws them along the world axes (GameApi::
// DrawAxisView), each with the world origin at sub-pixel (0, 0) and at the
// same pixels per unit: the front view with world y to the right and z up,
// the left view with x to the right and z up, the top view with y to the
// right and x down.
struct AxisViewFigures {
    Figure front;
    Figure left;
    Figure top;
};

// The page: the views' lines, curves and centre lines (point markers and
// labels left out), dashed lines and curves that run along solid ones cut
// away, the left view moved only sideways and the top view only downward, so
// that the front and top views stay exactly as wide and aligned, the front
// and left views exactly as high and level, and the left view exactly as wide
// as the top view is high.
// `titles` (front, left, top) are set in `titleFont`, centred under each view.
Figure ThreeViewPage(const AxisViewFigures& views, const std::array<QString, 3>& titles,
                     const QFont& titleFont);
