// The extent of a still picture and the markers the engine asks for.
#include "Figure.h"

#include <QFontMetricsF>

#include <cmath>

#include "CubicPath.h"
#include "ICurveRendox.h"
#include "IRendox.h"

// Compares, measures and replays the items of a recorded picture. Bounds divides sub-pixel
// coordinates by Subpixels to get window pixels, while ReplayFigure passes them on in sub-pixels,
// moved by an offset, as draw calls between BeginFrame and EndFrame. Curves go through
// ReplayCurve, which hands them over whole or breaks them into straight lines, depending on the
// target. A marker's radius is the exception to the units: MarkerFromEllipse stores it in x1
// unscaled, and both readers use it as it is.
bool FigureItem::operator==(const FigureItem& other) const {
    return kind == other.kind && x0 == other.x0 && y0 == other.y0 && x1 == other.x1 &&
           y1 == other.y1 && colour == other.colour && text == other.text && path == other.path;
}

int FigureItem::Style() const {
    switch (kind) {
        case DashedLine:
        case DashedCurve:
            return 1;
        case CentreLine:
            return CentreLineStyle;
        default:
            return 0;
    }
}

// Every style other than 0 and CentreLineStyle becomes DashedLine, which Style() reports as 1, so
// the original number is not kept.
FigureItem::Kind FigureItem::LineKind(int style) {
    return style == 0 ? SolidLine : style == CentreLineStyle ? CentreLine : DashedLine;
}

FigureItem MarkerFromEllipse(int left, int top, int right, int bottom, int colour) {
    // The centre is in sub-pixels like everything else; the size is not,
    // because the engine gives the same few pixels at every unit.
    const long long centreX = (static_cast<long long>(left) + right) / 2;
    const long long centreY = (static_cast<long long>(top) + bottom) / 2;
    // The width alone sets the radius, so the marker is a circle: left 100 and right 106 give 3.
    // The sums are widened first because two large ints could overflow.
    const int radius = static_cast<int>((static_cast<long long>(right) - left) / 2);
    return {
        FigureItem::Marker, static_cast<int>(centreX), static_cast<int>(centreY), radius, 0, colour,
        QString()};
}

QRectF Figure::Bounds(qreal lineWidth, const QFont& font) const {
    const QFontMetricsF metrics(font);
    const qreal halfWidth = lineWidth / 2;
    QRectF bounds;
    const auto add = [&bounds](const QRectF& area) {
        bounds = bounds.isNull() ? area : bounds.united(area);
    };
    for (const FigureItem& item : items) {
        const QPointF a(qreal(item.x0) / Subpixels, qreal(item.y0) / Subpixels);
        switch (item.kind) {
            case FigureItem::SolidLine:
            case FigureItem::DashedLine:
            case FigureItem::CentreLine: {
                const QPointF b(qreal(item.x1) / Subpixels, qreal(item.y1) / Subpixels);
                // A line may run right to left, so it is normalized before it is widened. Ends at
                // 320 and 160 with line width 2 cover x from 9 to 21; without normalizing, the
                // margin would shrink the box.
                add(QRectF(a, b).normalized().adjusted(-halfWidth, -halfWidth, halfWidth,
                                                       halfWidth));
                break;
            }
            case FigureItem::Marker: {
                const qreal r = item.x1 + halfWidth;
                add(QRectF(a.x() - r, a.y() - r, 2 * r, 2 * r));
                break;
            }
            case FigureItem::Text:
                add(QRectF(a, QSizeF(metrics.horizontalAdvance(item.text), metrics.height())));
                break;
            case FigureItem::SolidCurve:
            case FigureItem::DashedCurve: {
                // The box comes from the path, since a curve can bulge beyond its ends in x0 to
                // y1.
                const QRectF box = CubicPathBounds(item.path);
                add(QRectF(box.topLeft() / Subpixels, box.bottomRight() / Subpixels)
                        .adjusted(-halfWidth, -halfWidth, halfWidth, halfWidth));
                break;
            }
        }
    }
    return bounds;
}

namespace {

// Pieces of line per Bézier piece for a surface that takes no curves.
constexpr int LinesPerPiece = 16;

void ReplayCurve(const FigureItem& item, int dx, int dy, IRendox& target) {
    std::vector<double> moved = item.path;
    for (std::size_t i = 0; i + 1 < moved.size(); i += 2) {
        moved[i] += dx;
        moved[i + 1] += dy;
    }
    const int style = item.Style();
    const int pieces = CubicPieces(moved);
    // The target is asked at run time whether it also takes curves. If so, it gets the unrounded
    // path, from a local copy that is gone once ReplayCurve returns.
    if (auto* curves = dynamic_cast<ICurveRendox*>(&target)) {
        curves->DrawBezier(moved.data(), pieces, item.colour, style);
        return;
    }
    for (int k = 0; k < pieces; ++k) {
        const QPointF start = CubicPathAt(moved, k);
        long long x = std::llround(start.x()), y = std::llround(start.y());
        for (int i = 1; i <= LinesPerPiece; ++i) {
            // Each line starts at the rounded end of the one before, so the chain has no gaps. For
            // k = 2 and i = 4 the point is at u = 2.25.
            const QPointF p = CubicPathAt(moved, k + double(i) / LinesPerPiece);
            const long long nx = std::llround(p.x()), ny = std::llround(p.y());
            target.DrawLine(int(x), int(y), int(nx), int(ny), item.colour, style);
            x = nx;
            y = ny;
        }
    }
}

}  // namespace

void ReplayFigure(const Figure& figure, int dx, int dy, IRendox& target) {
    target.BeginFrame();
    for (const FigureItem& item : figure.items) {
        const int x = item.x0 + dx, y = item.y0 + dy;
        switch (item.kind) {
            case FigureItem::SolidLine:
            case FigureItem::DashedLine:
            case FigureItem::CentreLine:
                target.DrawLine(x, y, item.x1 + dx, item.y1 + dy, item.colour, item.Style());
                break;
            case FigureItem::Marker:
                // Undoes MarkerFromEllipse: centre 103 and radius 3 give 100 and 106 again.
                target.DrawEllipse(x - item.x1, y - item.x1, x + item.x1, y + item.x1, item.colour);
                break;
            case FigureItem::Text:
                // The UTF-8 bytes are a temporary that lives until this call returns.
                target.DrawText(x, y, item.text.toUtf8().constData(), item.colour);
                break;
            case FigureItem::SolidCurve:
            case FigureItem::DashedCurve:
                ReplayCurve(item, dx, dy, target);
                break;
        }
    }
    target.EndFrame();
}
