// The 三视图 page of the engine's scene as a still picture.
#pragma once

#include <QFont>

#include "Figure.h"

// The figure's three views along the world axes, whatever the window's view,
// on one page (ThreeViewPage.h), titled in the program's language in
// `titleFont`. The window's view stays exactly as it was.
Figure ThreeViewFigure(const QFont& titleFont);
