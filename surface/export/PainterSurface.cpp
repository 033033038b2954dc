// Stroking a still picture with a QPainter.
#include "PainterSurface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "Figure.h"
#include "IRendox.h"

namespace {

QColor ColourOf(int colour) { return QColor::fromRgb(QRgb(unsigned(colour) | 0xFF000000u)); }

// Dividing as qreal keeps the sub-pixel fraction that integer division would drop.
QPointF ToPixels(int x, int y) { return QPointF(qreal(x) / Subpixels, qreal(y) / Subpixels); }

}  // namespace

// The painter is held by reference and must outlive this surface; the style is copied. Drawing
// changes the painter's pen, brush and font without restoring them.
PainterSurface::PainterSurface(QPainter& painter, const FigureStyle& style)
    : painter(painter), style(style) {}

QPen PainterSurface::PenFor(int colour, int lineStyle) const {
    QPen pen(ColourOf(colour), style.lineWidth);
    if (lineStyle == 0) {
        // Round ends close the corners where lines meet at a vertex.
        pen.setCapStyle(Qt::RoundCap);
    } else {
        // Qt measures dash patterns in pen widths, so the constants go in unscaled: at width 2 a
        // hidden line runs 8 on, 6 off.
        if (lineStyle == CentreLineStyle)
            pen.setDashPattern({CentreDash, CentreGap, CentreDot, CentreGap});
        else
            pen.setDashPattern({DashOn, DashOff});
        // A round cap would add half a line width to both ends of each dash, turning 4 on, 3 off
        // into 5 on, 2 off.
        pen.setCapStyle(Qt::FlatCap);
    }
    return pen;
}

int PainterSurface::DrawLine(int x0, int y0, int x1, int y1, int colour, int lineStyle) {
    painter.setPen(PenFor(colour, lineStyle));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QLineF(ToPixels(x0, y0), ToPixels(x1, y1)));
    return 1;
}

int PainterSurface::DrawBezier(const double* xy, int pieces, int colour, int lineStyle) {
    if (!xy || pieces < 1) return 1;
    const auto at = [xy](int i) { return QPointF(xy[2 * i] / Subpixels, xy[2 * i + 1] / Subpixels); };
    QPainterPath path(at(0));
    for (int k = 0; k < pieces; ++k) path.cubicTo(at(3 * k + 1), at(3 * k + 2), at(3 * k + 3));
    painter.setPen(PenFor(colour, lineStyle));
    // DrawEllipse leaves a white brush on the painter, and drawPath would fill the curve with it.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    return 1;
}

int PainterSurface::DrawText(int x, int y, const char* text, int colour) {
    if (!text || !*text) return 1;
    painter.setFont(style.font);
    painter.setPen(ColourOf(colour));
    // drawText places the baseline, but y is the top of the text.
    const qreal ascent = QFontMetricsF(style.font).ascent();
    painter.drawText(ToPixels(x, y) + QPointF(0, ascent), QString::fromUtf8(text));
    return 1;
}

int PainterSurface::DrawEllipse(int left, int top, int right, int bottom, int colour) {
    const FigureItem marker = MarkerFromEllipse(left, top, right, bottom, colour);
    if (marker.x1 <= 0) return 1;
    painter.setPen(QPen(ColourOf(colour), style.lineWidth));
    painter.setBrush(Qt::white);
    // The centre is in sub-pixels, but the radius x1 is already in window pixels.
    painter.drawEllipse(ToPixels(marker.x0, marker.y0), marker.x1, marker.x1);
    return 1;
}
