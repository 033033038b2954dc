// Laying out the three views of a figure on one page.
#include "ThreeViewPage.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "DashesUnderLines.h"

namespace {

// The extent of some items along one page direction, in sub-pixels.
struct Range {
    double low = 0.0, high = 0.0;
    bool empty = true;

    void Add(const Range& other) {
        if (other.empty) return;
        low = empty ? other.low : std::min(low, other.low);
        high = empty ? other.high : std::max(high, other.high);
        empty = false;
    }
    // An empty range stands at the world origin, where every view puts it.
    double Low() const { return empty ? 0.0 : low; }
    double High() const { return empty ? 0.0 : high; }
};

// What a drafting view shows: lines, curves and centre lines, the hidden
// ones dashed except where they lie on visible lines and curves.
std::vector<FigureItem> DraftingItems(const Figure& view) {
    std::vector<FigureItem> items;
    for (const FigureItem& item : view.items)
        if (item.kind != FigureItem::Marker && item.kind != FigureItem::Text) items.push_back(item);
    RemoveDashesUnderSolidStrokes(items);
    return items;
}

// The horizontal and vertical extent of the items, in sub-pixels.
void Extent(const std::vector<FigureItem>& items, Range& across, Range& down) {
    const auto add = [&](double x, double y) {
        across.Add({x, x, false});
        down.Add({y, y, false});
    };
    for (const FigureItem& item : items) {
        if (item.IsCurve()) {
            // A Bézier piece lies within its control points.
            for (std::size_t i = 0; i + 1 < item.path.size(); i += 2)
                add(item.path[i], item.path[i + 1]);
        } else {
            add(item.x0, item.y0);
            add(item.x1, item.y1);
        }
    }
}

void Shift(std::vector<FigureItem>& items, int dx, int dy) {
    for (FigureItem& item : items) {
        item.x0 += dx;
        item.y0 += dy;
        item.x1 += dx;
        item.y1 += dy;
        for (std::size_t i = 0; i + 1 < item.path.size(); i += 2) {
            item.path[i] += dx;
            item.path[i + 1] += dy;
        }
    }
}

int Whole(double subpixels) { return int(std::lround(subpixels)); }

}  // namespace

Figure ThreeViewPage(const AxisViewFigures& views, const std::array<QString, 3>& titles,
                     const QFont& titleFont) {
    std::vector<FigureItem> front = DraftingItems(views.front);
    std::vector<FigureItem> left = DraftingItems(views.left);
    std::vector<FigureItem> top = DraftingItems(views.top);
    // Each world axis has one range on the page, taken from both views that
    // show it, so a view that shows nothing along it (a segment seen end-on)
    // still lines up with the others.
    Range worldY, worldZ, worldX, frontY, frontZ, leftX, leftZ, topY, topX;
    Extent(front, frontY, frontZ);
    Extent(left, leftX, leftZ);
    Extent(top, topY, topX);
    worldY.Add(frontY);
    worldY.Add(topY);
    worldZ.Add(frontZ);
    worldZ.Add(leftZ);
    // The left view's x runs across as the top view's x runs down, both from
    // the origin at the same pixels per unit: one range serves both.
    worldX.Add(leftX);
    worldX.Add(topX);

    const QFontMetricsF metrics(titleFont);
    const double titleHeight = metrics.height() * Subpixels;
    const double gap = 4 * titleHeight;  // room for a title and white space around it
    const int leftShift = Whole(worldY.High() + gap - worldX.Low());
    const int topShift = Whole(worldZ.High() + gap - worldX.Low());
    Shift(left, leftShift, 0);
    Shift(top, 0, topShift);

    Figure page;
    for (auto* items : {&front, &left, &top})
        page.items.insert(page.items.end(), items->begin(), items->end());
    // Each title centred under its view, a title's height below it.
    const auto title = [&](const QString& text, double centre, double bottom) {
        const double width = metrics.horizontalAdvance(text) * Subpixels;
        page.items.push_back({FigureItem::Text, Whole(centre - width / 2),
                              Whole(bottom + titleHeight), 0, 0, 0x000000, text});
    };
    const double frontCentre = (worldY.Low() + worldY.High()) / 2;
    title(titles[0], frontCentre, worldZ.High());
    title(titles[1], (worldX.Low() + worldX.High()) / 2 + leftShift, worldZ.High());
    title(titles[2], frontCentre, worldX.High() + topShift);
    page.canvas = page.Bounds(0.0, titleFont).toAlignedRect();
    return page;
}
