// Dashed lines and curves cut where they run along solid ones.
#include "DashesUnderLines.h"

#include <QRectF>
#include <algorithm>
#include <cmath>
#include <utility>

#include "CubicPath.h"

namespace {

// Line ends are truncated to whole sub-pixels, so two lines on one screen
// line may have ends a sub-pixel or so off each other's line.
constexpr double OnLine = 2.0;
// What is left of a dashed line shorter than this (in sub-pixels) is
// rounding between two ends at one place, not a hidden stretch.
constexpr double ShortestPiece = 4.0;

// Solid curves are followed by chords this close to them.
constexpr double ChordTolerance = 0.25;
// Dashed items are tested against solid curves at points this far apart.
constexpr double SampleStep = 1.0;
// A dashed item runs along a stroke, rather than crossing it, where it stays
// on it for a pixel or more.
constexpr double ShortestRun = Subpixels;

struct Stretch {
    double from, to;  // parameters along the dashed item: 0 to 1 on a line, 0 to pieces on a curve
};

// A solid stroke as the chords that follow it, and the area within OnLine of it.
struct SolidStroke {
    std::vector<QPointF> chords;
    QRectF near;
    bool curve;
};

QRectF Box(const std::vector<QPointF>& points) {
    double left = HUGE_VAL, top = HUGE_VAL, right = -HUGE_VAL, bottom = -HUGE_VAL;
    for (const QPointF& p : points) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

SolidStroke SolidCurveStroke(const FigureItem& curve) {
    SolidStroke stroke{CubicPathChords(curve.path, ChordTolerance), {}, true};
    stroke.near = Box(stroke.chords).adjusted(-OnLine, -OnLine, OnLine, OnLine);
    return stroke;
}

// The control points of a curve, or a line's ends: the item lies within their box.
std::vector<QPointF> Hull(const FigureItem& item) {
    if (!item.IsCurve()) return {QPointF(item.x0, item.y0), QPointF(item.x1, item.y1)};
    std::vector<QPointF> points;
    for (std::size_t i = 0; i + 1 < item.path.size(); i += 2)
        points.emplace_back(item.path[i], item.path[i + 1]);
    return points;
}

double DistanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b) {
    const QPointF d = b - a, q = p - a;
    const double lengthSquared = QPointF::dotProduct(d, d);
    const double t =
        lengthSquared == 0.0 ? 0.0 : std::clamp(QPointF::dotProduct(q, d) / lengthSquared, 0.0, 1.0);
    const QPointF off = q - t * d;
    return std::hypot(off.x(), off.y());
}

bool OnStroke(const QPointF& p, const SolidStroke& stroke) {
    if (!stroke.near.contains(p)) return false;
    for (std::size_t i = 1; i < stroke.chords.size(); ++i)
        if (DistanceToSegment(p, stroke.chords[i - 1], stroke.chords[i]) <= OnLine) return true;
    return false;
}

// The stretches of a dashed item (parameter u, `at` giving its point, about
// `length` long) that run along the strokes, found at `samples` + 1 points
// evenly spread over [0, end]; each stretch reaches half a step past the
// points found on them. A stretch shorter than ShortestRun is where the item
// crosses a stroke or touches it, not where it runs along one, and is left
// unless it is the whole item.
template <typename PointAt>
std::vector<Stretch> SampledStretches(const PointAt& at, double end, int samples, double length,
                                      const std::vector<const SolidStroke*>& strokes) {
    std::vector<Stretch> stretches;
    const double step = end / samples;
    const auto keep = [&](int first, int last) {
        const bool whole = first == 0 && last == samples;
        if (!whole && (last - first + 1) * length / samples < ShortestRun) return;
        stretches.push_back(
            {std::max(0.0, (first - 0.5) * step), std::min(end, (last + 0.5) * step)});
    };
    int first = -1;  // the first point of the run of points on a stroke, -1 outside one
    for (int i = 0; i <= samples; ++i) {
        const QPointF p = at(i * step);
        const bool on = std::any_of(strokes.begin(), strokes.end(),
                                    [&](const SolidStroke* s) { return OnStroke(p, *s); });
        if (on && first < 0) first = i;
        if (!on && first >= 0) {
            keep(first, i - 1);
            first = -1;
        }
    }
    if (first >= 0) keep(first, samples);
    return stretches;
}

// How many sample steps along a length.
int SamplesAlong(double length) { return std::clamp(int(std::ceil(length / SampleStep)), 1, 1 << 16); }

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

// The parts of [0, end] off every covered stretch.
std::vector<Stretch> Uncovered(std::vector<Stretch> covered, double end) {
    std::sort(covered.begin(), covered.end(),
              [](const Stretch& a, const Stretch& b) { return a.from < b.from; });
    std::vector<Stretch> parts;
    double uncovered = 0.0;  // where the part not yet covered starts
    for (const Stretch& stretch : covered) {
        if (stretch.from > uncovered) parts.push_back({uncovered, std::min(stretch.from, end)});
        uncovered = std::max(uncovered, stretch.to);
        if (uncovered >= end) return parts;
    }
    parts.push_back({uncovered, end});
    return parts;
}

double Length(const std::vector<QPointF>& chords) {
    double length = 0.0;
    for (std::size_t i = 1; i < chords.size(); ++i) {
        const QPointF d = chords[i] - chords[i - 1];
        length += std::hypot(d.x(), d.y());
    }
    return length;
}

// What is left of a dashed line off the solid lines and strokes.
void CutLine(const FigureItem& dashed, const std::vector<const FigureItem*>& solidLines,
             const std::vector<const SolidStroke*>& curves, std::vector<FigureItem>& result) {
    std::vector<Stretch> covered;
    Stretch stretch{};
    for (const FigureItem* solid : solidLines)
        if (CoveredStretch(dashed, *solid, stretch)) covered.push_back(stretch);
    const double dx = dashed.x1 - dashed.x0, dy = dashed.y1 - dashed.y0;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (!curves.empty()) {
        const auto at = [&](double t) { return QPointF(dashed.x0 + t * dx, dashed.y0 + t * dy); };
        const std::vector<Stretch> onCurves =
            SampledStretches(at, 1.0, SamplesAlong(length), length, curves);
        covered.insert(covered.end(), onCurves.begin(), onCurves.end());
    }
    if (covered.empty()) {
        result.push_back(dashed);
        return;
    }
    for (const Stretch& part : Uncovered(std::move(covered), 1.0)) {
        if ((part.to - part.from) * length < ShortestPiece) continue;
        FigureItem piece = dashed;
        piece.x0 = dashed.x0 + int(std::lround(part.from * dx));
        piece.y0 = dashed.y0 + int(std::lround(part.from * dy));
        piece.x1 = dashed.x0 + int(std::lround(part.to * dx));
        piece.y1 = dashed.y0 + int(std::lround(part.to * dy));
        result.push_back(piece);
    }
}

// What is left of a dashed curve off the solid strokes, as exact parts of it.
void CutCurve(const FigureItem& dashed, const std::vector<const SolidStroke*>& strokes,
              std::vector<FigureItem>& result) {
    const int pieces = CubicPieces(dashed.path);
    const double length = Length(CubicPathChords(dashed.path, ChordTolerance));
    const auto at = [&](double u) { return CubicPathAt(dashed.path, u); };
    std::vector<Stretch> covered =
        SampledStretches(at, pieces, SamplesAlong(length), length, strokes);
    if (covered.empty()) {
        result.push_back(dashed);
        return;
    }
    for (const Stretch& part : Uncovered(std::move(covered), pieces)) {
        FigureItem piece = dashed;
        piece.path = CubicSubPath(dashed.path, part.from, part.to);
        if (piece.path.empty() || Length(CubicPathChords(piece.path, ChordTolerance)) < ShortestPiece)
            continue;
        const std::size_t n = piece.path.size();
        piece.x0 = int(std::lround(piece.path[0]));
        piece.y0 = int(std::lround(piece.path[1]));
        piece.x1 = int(std::lround(piece.path[n - 2]));
        piece.y1 = int(std::lround(piece.path[n - 1]));
        result.push_back(std::move(piece));
    }
}

bool IsLine(const FigureItem& item, FigureItem::Kind kind) {
    return item.kind == kind && (item.x0 != item.x1 || item.y0 != item.y1);
}

bool IsCurve(const FigureItem& item, FigureItem::Kind kind) {
    return item.kind == kind && CubicPieces(item.path) > 0;
}

}  // namespace

void RemoveDashesUnderSolidStrokes(std::vector<FigureItem>& items) {
    std::vector<const FigureItem*> solidLines;
    std::vector<SolidStroke> strokes;  // every solid stroke, lines and curves
    for (const FigureItem& item : items) {
        if (IsLine(item, FigureItem::SolidLine)) {
            solidLines.push_back(&item);
            const std::vector<QPointF> ends = Hull(item);
            strokes.push_back({ends, Box(ends).adjusted(-OnLine, -OnLine, OnLine, OnLine), false});
        } else if (IsCurve(item, FigureItem::SolidCurve)) {
            strokes.push_back(SolidCurveStroke(item));
        }
    }
    // The strokes near a dashed item: solid curves only for a line, whose
    // solid lines are cut exactly; every stroke for a curve.
    const auto near = [&](const FigureItem& dashed, bool withLines) {
        const QRectF box = Box(Hull(dashed));
        std::vector<const SolidStroke*> found;
        for (const SolidStroke& stroke : strokes)
            if ((withLines || stroke.curve) && stroke.near.intersects(box.adjusted(-1, -1, 1, 1)))
                found.push_back(&stroke);
        return found;
    };
    std::vector<FigureItem> result;
    result.reserve(items.size());
    for (const FigureItem& item : items) {
        if (IsLine(item, FigureItem::DashedLine))
            CutLine(item, solidLines, near(item, false), result);
        else if (IsCurve(item, FigureItem::DashedCurve))
            CutCurve(item, near(item, true), result);
        else
            result.push_back(item);
    }
    items = std::move(result);
}
