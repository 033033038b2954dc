// The engine's scene as a still picture, for files, printers and the clipboard.
#pragma once

#include <QSize>

#include "Figure.h"

// The scene as it stands, as the view shows it in a window of `window`
// pixels with the view origin at its centre. Nothing moves: running
// animations stay where they are.
//
// With `wholeScene` every stroke and label of the scene is kept wherever it
// lies, for a picture fitted to its content; only what lies out where points
// without an answer are drawn is left off, as a window's edge would. The
// figure's canvas is still the window (the picture of an empty scene).
// Without it, what lies outside the window is cut off at its edge.
Figure CurrentFigure(const QSize& window, bool wholeScene);
