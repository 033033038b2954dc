// The 三视图 page of round solids: a cone standing on a cylinder measured on
// the page against the views worked out by hand from the solids and the
// scale, to the sub-pixel for the outline corners, with the solids' centre
// lines and no dashes where hidden curves lie under visible ones.
#include <gtest/gtest.h>

#include <QLineF>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "FigureRecorder.h"
#include "FigureStyle.h"
#include "GameFixture.h"
#include "ThreeViewPage.h"

namespace {

// Sub-pixels per world unit on the page: 50 window pixels.
constexpr double Unit = 50.0 * Subpixels;

enum ViewIndex { Front, Left, Top };

Figure AxisView(int view) {
    FigureRecorder recorder(QRect(-4000, -4000, 8000, 8000));
    EXPECT_EQ(GetGame().DrawAxisView(&recorder, view, 0, 0, Subpixels), 1);
    return recorder.TakeFigure();
}

Figure Page() {
    const std::array<QString, 3> titles{QStringLiteral("正视图"), QStringLiteral("侧视图"),
                                        QStringLiteral("俯视图")};
    return ThreeViewPage({AxisView(FrontAxisView), AxisView(LeftAxisView), AxisView(TopAxisView)},
                         titles, FigureStyle().font);
}

// An item as the polyline it draws, in page sub-pixels: a line's ends, a
// curve's Bézier pieces at 64 points each.
std::vector<QPointF> Polyline(const FigureItem& item) {
    if (!item.IsCurve()) return {QPointF(item.x0, item.y0), QPointF(item.x1, item.y1)};
    const std::vector<double>& p = item.path;
    std::vector<QPointF> points{QPointF(p[0], p[1])};
    for (std::size_t k = 0; k + 8 <= p.size(); k += 6)
        for (int i = 1; i <= 64; ++i) {
            const double t = i / 64.0, s = 1.0 - t;
            const double a = s * s * s, b = 3 * s * s * t, c = 3 * s * t * t, d = t * t * t;
            points.emplace_back(a * p[k] + b * p[k + 2] + c * p[k + 4] + d * p[k + 6],
                                a * p[k + 1] + b * p[k + 3] + c * p[k + 5] + d * p[k + 7]);
        }
    return points;
}

double DistanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b) {
    const QPointF d = b - a;
    const double lengthSquared = QPointF::dotProduct(d, d);
    const double t = lengthSquared == 0.0
                         ? 0.0
                         : std::clamp(QPointF::dotProduct(p - a, d) / lengthSquared, 0.0, 1.0);
    return QLineF(p, a + t * d).length();
}

double DistanceToPolyline(const QPointF& p, const std::vector<QPointF>& line) {
    double best = HUGE_VAL;
    for (std::size_t i = 1; i < line.size(); ++i)
        best = std::min(best, DistanceToSegment(p, line[i - 1], line[i]));
    return best;
}

// A stroke of the reference, in world units of the view (across to the
// right, up): a segment, or a circle about `a` when radius is not 0.
struct Reference {
    QPointF a, b;
    double radius = 0.0;
};

// The reference strokes of a view whose world origin lies at `origin`, in
// page sub-pixels.
class ReferenceView {
public:
    ReferenceView(const std::vector<Reference>& strokes, const QPointF& origin)
        : strokes(strokes), origin(origin) {}

    QPointF OnPage(const QPointF& world) const {
        return origin + QPointF(world.x() * Unit, -world.y() * Unit);
    }
    // 200 points along each stroke.
    std::vector<QPointF> Points() const {
        std::vector<QPointF> points;
        for (const Reference& r : strokes)
            for (int i = 0; i <= 200; ++i) {
                const double t = i / 200.0, angle = 2 * M_PI * t;
                points.push_back(OnPage(
                    r.radius > 0.0 ? r.a + r.radius * QPointF(std::cos(angle), std::sin(angle))
                                   : r.a + t * (r.b - r.a)));
            }
        return points;
    }
    double Distance(const QPointF& p) const {
        double best = HUGE_VAL;
        for (const Reference& r : strokes)
            best = std::min(best, r.radius > 0.0
                                      ? std::fabs(QLineF(p, OnPage(r.a)).length() - r.radius * Unit)
                                      : DistanceToSegment(p, OnPage(r.a), OnPage(r.b)));
        return best;
    }

private:
    std::vector<Reference> strokes;
    QPointF origin;
};

// What one view of the page draws in one style.
struct Drawn {
    std::vector<std::vector<QPointF>> strokes;
};

// Every point of every reference stroke lies on something drawn, and every
// point drawn lies on a reference stroke, within `tolerance` sub-pixels.
void ExpectSameStrokes(const Drawn& drawn, const ReferenceView& want, const char* what,
                       double tolerance) {
    for (const QPointF& p : want.Points())
        EXPECT_TRUE(
            std::any_of(drawn.strokes.begin(), drawn.strokes.end(),
                        [&](const auto& s) { return DistanceToPolyline(p, s) <= tolerance; }))
            << what << ": nothing drawn at " << p.x() << ", " << p.y();
    for (const auto& stroke : drawn.strokes)
        for (const QPointF& p : stroke)
            EXPECT_LE(want.Distance(p), tolerance)
                << what << ": drawn off the reference at " << p.x() << ", " << p.y();
}

class RoundThreeViewTest : public GameFixture {};

TEST_F(RoundThreeViewTest, ConeStandingOnACylinderMatchesItsMeasuredViews) {
    // The cylinder of radius 1 from z = 0 to 2 about the vertical through
    // (x, y) = (0, 0), the cone of the same base from z = 2 to its apex at
    // z = 4. The radius points lie off the world axes, so the outline's
    // exact place cannot come from the circles' own start.
    GameApi& game = GetGame();
    const float corners[][3] = {{0, 0, 0}, {0, 0, 2}, {0.6f, 0.8f, 0}};
    for (const auto& c : corners) game.CreatePN(c[0], c[1], c[2], "");
    ASSERT_EQ(game.ConstructRound(1), 1);
    game.ClearSelected();
    const float cone[][3] = {{0, 0, 2}, {0, 0, 4}, {-0.28f, 0.96f, 2}};
    for (const auto& c : cone) game.CreatePN(c[0], c[1], c[2], "");
    ASSERT_EQ(game.ConstructRound(2), 1);
    game.ClearSelected();
    game.SetView(700, 300, 0);
    game.SetUnit(50, 50);

    const Figure page = Page();
    // The front view keeps the world origin at sub-pixel (0, 0); the left
    // view lies right of it, the top view below it.
    Drawn solid[3], dashed[3], centre[3];
    std::vector<FigureItem> lines[3];
    double leftmost = HUGE_VAL, topmost = HUGE_VAL;
    for (const FigureItem& item : page.items) {
        if (item.kind == FigureItem::Text) continue;
        const std::vector<QPointF> points = Polyline(item);
        QRectF box;
        for (const QPointF& p : points) box |= QRectF(p, QSizeF(1e-9, 1e-9));
        const int view = box.center().x() > 2 * Unit ? Left : box.center().y() > Unit ? Top : Front;
        if (view == Left && item.kind != FigureItem::CentreLine)
            leftmost = std::min(leftmost, box.left());
        if (view == Top && item.kind != FigureItem::CentreLine)
            topmost = std::min(topmost, box.top());
        switch (item.kind) {
            case FigureItem::SolidLine:
                lines[view].push_back(item);
                [[fallthrough]];
            case FigureItem::SolidCurve:
                solid[view].strokes.push_back(points);
                break;
            case FigureItem::DashedLine:
            case FigureItem::DashedCurve:
                dashed[view].strokes.push_back(points);
                break;
            case FigureItem::CentreLine:
                centre[view].strokes.push_back(points);
                break;
            default:
                ADD_FAILURE() << "an item of kind " << item.kind;
        }
    }
    // Each view's world origin: the left view's outline starts at x = -1,
    // the top view's at x = -1 downward.
    const QPointF origin[3] = {
        {0, 0}, {std::round(leftmost + Unit), 0}, {0, std::round(topmost + Unit)}};

    // Front and left views alike: the cylinder a 2 x 2 rectangle whose top
    // and bottom are its circles seen edge on, the cone a triangle on it.
    const std::vector<Reference> side = {
        {{-1, 0}, {1, 0}}, {{-1, 2}, {1, 2}}, {{-1, 0}, {-1, 2}},
        {{1, 0}, {1, 2}},  {{-1, 2}, {0, 4}}, {{1, 2}, {0, 4}},
    };
    // The top view: the circle of radius 1 about the axis.
    const std::vector<Reference> top = {{{0, 0}, {0, 0}, 1.0}};
    // The centre lines reach a quarter of the radius beyond each solid: the
    // axis in the front and left views, a cross where the circles face the
    // top view.
    const std::vector<Reference> sideCentres = {{{0, -0.25}, {0, 2.25}}, {{0, 1.75}, {0, 4.25}}};
    const std::vector<Reference> topCentres = {{{-1.25, 0}, {1.25, 0}}, {{0, -1.25}, {0, 1.25}}};
    // Bézier pieces within 1/200 sub-pixel of the circles; lines exact.
    constexpr double Tolerance = 0.05;
    const ReferenceView reference[3] = {
        {side, origin[Front]}, {side, origin[Left]}, {top, origin[Top]}};
    const ReferenceView centreReference[3] = {
        {sideCentres, origin[Front]}, {sideCentres, origin[Left]}, {topCentres, origin[Top]}};
    for (int v : {Front, Left, Top}) {
        const char* name = v == Front ? "front" : v == Left ? "left" : "top";
        ExpectSameStrokes(solid[v], reference[v], name, Tolerance);
        // Centre lines end on whole sub-pixels, cut toward zero.
        ExpectSameStrokes(centre[v], centreReference[v], name, 1.0);
        // What the solids hide of each other lies under their outline:
        // visible wins, so nothing is dashed.
        EXPECT_TRUE(dashed[v].strokes.empty()) << name << ": " << dashed[v].strokes.size();
    }

    // The outline generators are lines with exactly the corners' sub-pixels.
    const int s = int(Unit);
    const std::array<std::array<int, 4>, 4> generators = {
        {{-s, 0, -s, -2 * s}, {s, 0, s, -2 * s}, {-s, -2 * s, 0, -4 * s}, {s, -2 * s, 0, -4 * s}}};
    for (int v : {Front, Left}) {
        EXPECT_EQ(lines[v].size(), generators.size()) << "view " << v;
        for (const auto& g : generators) {
            const int dx = int(origin[v].x());
            const bool found =
                std::any_of(lines[v].begin(), lines[v].end(), [&](const FigureItem& l) {
                    const bool forward =
                        l.x0 == g[0] + dx && l.y0 == g[1] && l.x1 == g[2] + dx && l.y1 == g[3];
                    const bool backward =
                        l.x1 == g[0] + dx && l.y1 == g[1] && l.x0 == g[2] + dx && l.y0 == g[3];
                    return forward || backward;
                });
            EXPECT_TRUE(found) << "view " << v << ": the generator from " << g[0] << ", " << g[1];
        }
    }
    EXPECT_TRUE(lines[Top].empty()) << "no generator seen along the axis";
}

}  // namespace
