// Recording a still picture: lines and curves clipped to the canvas, markers
// and texts kept when their anchor lies on it, repeated items kept once.
#include "FigureRecorder.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <unordered_set>

#include "CubicPath.h"

namespace {

// Cuts the segment to the rectangle (Liang and Barsky); false when nothing
// of it is left. Ends are rounded to whole sub-pixels.
bool ClipToRect(const QRect& rect, long long& x0, long long& y0, long long& x1, long long& y1) {
    const double dx = double(x1 - x0), dy = double(y1 - y0);
    double enter = 0.0, leave = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {double(x0 - rect.left()), double(rect.right() - x0),
                         double(y0 - rect.top()), double(rect.bottom() - y0)};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave) return false;
    }
    const long long sx = x0, sy = y0;
    if (leave < 1.0) {
        x1 = sx + std::llround(leave * dx);
        y1 = sy + std::llround(leave * dy);
    }
    if (enter > 0.0) {
        x0 = sx + std::llround(enter * dx);
        y0 = sy + std::llround(enter * dy);
    }
    return true;
}

struct ItemHash {
    std::size_t operator()(const FigureItem& item) const {
        std::size_t h = qHash(item.text);
        for (int v : {int(item.kind), item.x0, item.y0, item.x1, item.y1, item.colour})
            h = h * 1000003u ^ std::hash<int>()(v);
        return h;
    }
};

// A line is the same line drawn from either end.
FigureItem Canonical(FigureItem item) {
    if (item.IsLine() && std::tie(item.x1, item.y1) < std::tie(item.x0, item.y0)) {
        std::swap(item.x0, item.x1);
        std::swap(item.y0, item.y1);
    }
    return item;
}

}  // namespace

FigureRecorder::FigureRecorder(const QRect& canvas)
    : area(canvas),
      canvas(canvas.x() * Subpixels, canvas.y() * Subpixels, canvas.width() * Subpixels,
             canvas.height() * Subpixels) {}

Figure FigureRecorder::TakeFigure() const {
    // Walked from the end, so the last of equal items is the one kept.
    std::unordered_set<FigureItem, ItemHash> seen;
    std::vector<FigureItem> kept;
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (seen.insert(Canonical(*it)).second) kept.push_back(*it);
    std::reverse(kept.begin(), kept.end());
    return Figure{std::move(kept), area};
}

bool FigureRecorder::Inside(int x, int y) const { return canvas.contains(x, y); }

void FigureRecorder::Clear(int) { items.clear(); }

int FigureRecorder::DrawLine(int x0, int y0, int x1, int y1, int colour, int style) {
    long long a = x0, b = y0, c = x1, d = y1;
    // A line of no length has no direction to stroke: nothing to draw.
    if (!ClipToRect(canvas, a, b, c, d) || (a == c && b == d)) return 1;
    items.push_back(
        {FigureItem::LineKind(style), int(a), int(b), int(c), int(d), colour, QString()});
    return 1;
}

int FigureRecorder::DrawText(int x, int y, const char* text, int colour) {
    if (!text || !*text || !Inside(x, y)) return 1;
    items.push_back({FigureItem::Text, x, y, 0, 0, colour, QString::fromUtf8(text)});
    return 1;
}

int FigureRecorder::DrawBezier(const double* xy, int pieces, int colour, int style) {
    if (!xy || pieces < 1) return 1;
    const std::vector<double> path(xy, xy + 2 + 6 * std::size_t(pieces));
    if (!std::all_of(path.begin(), path.end(), [](double v) { return std::isfinite(v); })) return 1;
    const FigureItem::Kind kind = style == 0 ? FigureItem::SolidCurve : FigureItem::DashedCurve;
    const auto rounded = [](double v) {
        return int(std::clamp(std::llround(v), -(1LL << 30), 1LL << 30));
    };
    for (std::vector<double>& part : PartsOnCanvas(path)) {
        const std::size_t end = part.size() - 2;
        items.push_back({kind, rounded(part[0]), rounded(part[1]), rounded(part[end]),
                         rounded(part[end + 1]), colour, QString(), std::move(part)});
    }
    return 1;
}

std::vector<std::vector<double>> FigureRecorder::PartsOnCanvas(
    const std::vector<double>& path) const {
    // The path is cut where it crosses an edge of the canvas (the same edges
    // lines are cut to); between two cuts it lies wholly on or off it.
    std::vector<double> cuts = {0.0, double(CubicPieces(path))};
    for (const auto& [coordinate, edge] : {std::pair{0, canvas.left()},
                                           {0, canvas.right()},
                                           {1, canvas.top()},
                                           {1, canvas.bottom()}}) {
        const std::vector<double> crossings = CubicPathCrossings(path, coordinate, edge);
        cuts.insert(cuts.end(), crossings.begin(), crossings.end());
    }
    std::sort(cuts.begin(), cuts.end());
    const auto onCanvas = [&](double u) {
        const QPointF p = CubicPathAt(path, u);
        return p.x() >= canvas.left() && p.x() <= canvas.right() && p.y() >= canvas.top() &&
               p.y() <= canvas.bottom();
    };
    std::vector<std::vector<double>> parts;
    const auto keep = [&](double from, double to) {
        const bool whole = from == cuts.front() && to == cuts.back();
        parts.push_back(whole ? path : CubicSubPath(path, from, to));
    };
    // Neighbouring stretches on the canvas make one part.
    std::optional<double> partStart;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        if (cuts[i] == cuts[i + 1]) continue;
        const bool on = onCanvas(0.5 * (cuts[i] + cuts[i + 1]));
        if (on && !partStart) partStart = cuts[i];
        if (!on && partStart) {
            keep(*partStart, cuts[i]);
            partStart.reset();
        }
    }
    if (partStart) keep(*partStart, cuts.back());
    return parts;
}

int FigureRecorder::DrawEllipse(int left, int top, int right, int bottom, int colour) {
    const FigureItem marker = MarkerFromEllipse(left, top, right, bottom, colour);
    if (marker.x1 > 0 && Inside(marker.x0, marker.y0)) items.push_back(marker);
    return 1;
}
