// A drawing surface that draws nothing but records a still picture: the
// lines, point markers and texts that reach it, clipped to a canvas, each
// drawn item kept once.
#pragma once

#include "Figure.h"
#include "StillSurface.h"

class FigureRecorder : public StillSurface {
public:
    // `canvas` is the window area in window pixels that the picture may
    // cover; what lies outside is cut off like the edge of a window.
    explicit FigureRecorder(const QRect& canvas);

    // The picture so far. An item drawn more than once (the selection is
    // drawn again on top) stays only where it was drawn last.
    Figure TakeFigure() const;

    // Starts the picture over; the background is chosen when it is written.
    void Clear(int colour) override;
    int DrawLine(int x0, int y0, int x1, int y1, int colour, int style) override;
    int DrawText(int x, int y, const char* text, int colour) override;
    int DrawEllipse(int left, int top, int right, int bottom, int colour) override;
    // Cut to the canvas like a line: each part on it becomes a curve of its
    // own, cut exactly from the one drawn.
    int DrawBezier(const double* xy, int pieces, int colour, int style) override;

private:
    bool Inside(int x, int y) const;
    std::vector<std::vector<double>> PartsOnCanvas(const std::vector<double>& path) const;

    QRect area;    // in window pixels
    QRect canvas;  // the same in sub-pixels
    std::vector<FigureItem> items;
};
