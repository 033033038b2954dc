// Dashed lines cut where they run along solid ones.
#include "DashesUnderLines.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Line ends are truncated to whole sub-pixels, so two lines on one screen
// line may have ends a sub-pixel or so off each other's line.
constexpr double OnLine = 2.0;
// What is left of a dashed line shorter than this (in sub-pixels) is
// rounding between two ends at one place, not a hidden stretch.
constexpr double ShortestPiece = 4.0;

struct Stretch {
    double from, to;  // parameters along the dashed line, 0 at its start and 1 at its end
};

// The stretch of `dashed` that `solid` covers, when the solid line lies on it.
bool CoveredStretch(const FigureItem& dashed, const FigureItem& solid, Stretch& stretch) {
    const double dx = dashed.x1 - dashed.x0, dy = dashed.y1 - dashed.y0;
    const double lengthSquared = dx * dx + dy * dy;
    const double length = std::sqrt(lengthSquared);
    const auto offLine = [&](int x, int y) {
        return std::fabs(dx * (y - dashed.y0) - dy * (x - dashed.x0)) / length;
    };
    if (offLine(solid.x0, solid.y0) > OnLine || offLine(solid.x1, solid.y1) > OnLine) return false;
    const auto along = [&](int x, int y) {
        return (dx * (x - dashed.x0) + dy * (y - dashed.y0)) / lengthSquared;
    };
    const double a = along(solid.x0, solid.y0), b = along(solid.x1, solid.y1);
    const double slack = OnLine / length;
    stretch = {std::min(a, b) - slack, std::max(a, b) + slack};
    return stretch.to > 0.0 && stretch.from < 1.0;
}

// The pieces of the dashed line off every covered stretch.
std::vector<FigureItem> UncoveredPieces(const FigureItem& dashed, std::vector<Stretch> covered) {
    std::sort(covered.begin(), covered.end(),
              [](const Stretch& a, const Stretch& b) { return a.from < b.from; });
    const double dx = dashed.x1 - dashed.x0, dy = dashed.y1 - dashed.y0;
    const double length = std::sqrt(dx * dx + dy * dy);
    std::vector<FigureItem> pieces;
    const auto keep = [&](double from, double to) {
        if ((to - from) * length < ShortestPiece) return;
        FigureItem piece = dashed;
        piece.x0 = dashed.x0 + int(std::lround(from * dx));
        piece.y0 = dashed.y0 + int(std::lround(from * dy));
        piece.x1 = dashed.x0 + int(std::lround(to * dx));
        piece.y1 = dashed.y0 + int(std::lround(to * dy));
        pieces.push_back(piece);
    };
    double uncovered = 0.0;  // where the part not yet covered starts
    for (const Stretch& stretch : covered) {
        if (stretch.from > uncovered) keep(uncovered, std::min(stretch.from, 1.0));
        uncovered = std::max(uncovered, stretch.to);
        if (uncovered >= 1.0) return pieces;
    }
    keep(uncovered, 1.0);
    return pieces;
}

bool IsLine(const FigureItem& item, FigureItem::Kind kind) {
    return item.kind == kind && (item.x0 != item.x1 || item.y0 != item.y1);
}

}  // namespace

void RemoveDashesUnderSolidLines(std::vector<FigureItem>& items) {
    std::vector<const FigureItem*> solids;
    for (const FigureItem& item : items)
        if (IsLine(item, FigureItem::SolidLine)) solids.push_back(&item);
    std::vector<FigureItem> result;
    result.reserve(items.size());
    for (const FigureItem& item : items) {
        if (!IsLine(item, FigureItem::DashedLine)) {
            result.push_back(item);
            continue;
        }
        std::vector<Stretch> covered;
        Stretch stretch{};
        for (const FigureItem* solid : solids)
            if (CoveredStretch(item, *solid, stretch)) covered.push_back(stretch);
        if (covered.empty()) {
            result.push_back(item);
            continue;
        }
        for (FigureItem& piece : UncoveredPieces(item, std::move(covered)))
            result.push_back(std::move(piece));
    }
    items = std::move(result);
}
