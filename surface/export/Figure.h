// A still picture of the scene as a list of drawing items, in the order they
// were drawn, with coordinates in sub-pixels: window pixels times Subpixels.
// The engine draws a still picture with everything Subpixels times larger,
// so the ends of lines fall between whole pixels and lines meet exactly at
// their vertices once a vector surface divides by Subpixels again.
#pragma once

#include <QRect>
#include <QString>
#include <vector>

class IRendox;
class QFont;

// Sub-pixels per window pixel in a still picture.
constexpr int Subpixels = 16;

struct FigureItem {
    // A CentreLine is drafting's dash-dot line through the axis of a round solid.
    enum Kind { SolidLine, DashedLine, Marker, Text, SolidCurve, DashedCurve, CentreLine };
    Kind kind;
    // A line's ends; a marker's centre is (x0, y0) and its radius x1 (in
    // window pixels: the engine sizes markers in pixels whatever the unit);
    // a text's top-left corner is (x0, y0); a curve's ends, rounded.
    int x0, y0, x1, y1;
    int colour;  // 0x00RRGGBB
    QString text;
    // A curve's start and then its cubic Bézier pieces, two control points
    // and an end each, x before y, in sub-pixels and not rounded.
    std::vector<double> path = {};

    bool IsCurve() const { return kind == SolidCurve || kind == DashedCurve; }
    bool IsLine() const { return kind == SolidLine || kind == DashedLine || kind == CentreLine; }
    // The IRendox line style a line or curve is stroked in.
    int Style() const;
    // The kind of a line drawn in an IRendox line style.
    static Kind LineKind(int style);

    bool operator==(const FigureItem& other) const;
};

struct Figure {
    std::vector<FigureItem> items;
    QRect canvas;  // the window area it was recorded for, in window pixels
    // The area the items cover in window pixels: lines with half the line
    // width around them, markers with their outline, texts as `font` sets
    // them. Empty for a figure without items.
    QRectF Bounds(qreal lineWidth, const QFont& font) const;
};

// Draws the items onto `target` in their order, moved by (dx, dy) sub-pixels.
void ReplayFigure(const Figure& figure, int dx, int dy, IRendox& target);

// The marker of an ellipse that the engine asked for, in the figure's units.
FigureItem MarkerFromEllipse(int left, int top, int right, int bottom, int colour);
