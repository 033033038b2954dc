// The engine's scene as a still picture, for files, printers and the clipboard.
#pragma once

#include <QSize>

#include "Figure.h"

// The scene as it stands, drawn for a window of `canvas` pixels with the view
// origin at its centre, as the view would show it. Nothing moves: running
// animations stay where they are.
Figure CurrentFigure(const QSize& canvas);
