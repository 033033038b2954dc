// A drawing surface that writes a still picture as a TikZ picture for LaTeX:
// one \draw per line, dashed ones in the style "hidden", circles for point
// markers and nodes for labels (UTF-8; Chinese needs ctex or xeCJK).
// Coordinates are window pixels of 0.75 pt (96 per inch), y downward like
// the window, written exactly from the sub-pixels.
#pragma once

#include <QSet>
#include <QSizeF>
#include <QString>

#include "FigureStyle.h"
#include "StillSurface.h"

class TikzSurface : public StillSurface {
public:
    // `size` is the picture's size in window pixels; `scale` enlarges
    // coordinates and strokes (the labels keep the document's font size).
    TikzSurface(const FigureStyle& style, QSizeF size, int scale);

    // The whole picture, from \begin{tikzpicture} to \end{tikzpicture}.
    QString Text() const;

    void Clear(int colour) override;
    int DrawLine(int x0, int y0, int x1, int y1, int colour, int style) override;
    int DrawText(int x, int y, const char* text, int colour) override;
    int DrawEllipse(int left, int top, int right, int bottom, int colour) override;
    // One \draw of ".. controls .. and .." pieces.
    int DrawBezier(const double* xy, int pieces, int colour, int style) override;

private:
    // The colour's name, defined before its first use.
    QString Colour(int colour);

    FigureStyle style;
    QSizeF size;
    int scale;
    QSet<int> definedColours;
    QString body;
};
