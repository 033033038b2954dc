// A drawing surface that strokes a still picture on any QPainter: an SVG
// generator, a PDF writer, a printer or an image. Coordinates arrive in
// sub-pixels and are drawn as floating-point window pixels, so lines keep
// their exact ends; the painter's own transform scales the picture.
#pragma once

#include <QPen>

#include "FigureStyle.h"
#include "StillSurface.h"

class QPainter;

class PainterSurface : public StillSurface {
public:
    PainterSurface(QPainter& painter, const FigureStyle& style);

    // Each line is one stroke; a dashed one repeats DashOn/DashOff line widths.
    int DrawLine(int x0, int y0, int x1, int y1, int colour, int style) override;
    // Top-left corner at (x, y), as on the window.
    int DrawText(int x, int y, const char* text, int colour) override;
    // A point marker: a circle outlined in colour and filled white.
    int DrawEllipse(int left, int top, int right, int bottom, int colour) override;
    // One stroke of cubic pieces, dashed on along the whole run.
    int DrawBezier(const double* xy, int pieces, int colour, int style) override;

private:
    QPen PenFor(int colour, int lineStyle) const;

    QPainter& painter;
    FigureStyle style;
};
