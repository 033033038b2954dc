// The 三视图 page: the figure seen along the world axes (each view's
// directions and its one scale, the shapes alone, and the window's view,
// points and picture left to the bit as they were), and the page of a cube
// with a corner cut off measured in its SVG.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "FigureExport.h"
#include "FigureRecorder.h"
#include "GameFixture.h"
#include "SvgPicture.h"
#include "ThreeViewPage.h"

namespace {

class ThreeViewTest : public GameFixture {
protected:
    // The view drawn with the world origin at sub-pixel (0, 0).
    static Figure AxisView(int view) {
        FigureRecorder recorder(QRect(-4000, -4000, 8000, 8000));
        EXPECT_EQ(GetGame().DrawAxisView(&recorder, view, 0, 0, Subpixels), 1);
        return recorder.TakeFigure();
    }

    static Figure Still() {
        FigureRecorder recorder(QRect(0, 0, Width, Height));
        GetGame().DrawInto(&recorder, Width / 2, Height / 2, Subpixels);
        return recorder.TakeFigure();
    }
};

TEST_F(ThreeViewTest, EachViewLooksAlongItsAxisAtTheHorizontalUnitWithoutAxes) {
    GameApi& game = GetGame();
    game.CreatePN(0, 0, 0, "O");
    game.CreatePN(1, 2, 3, "P");
    game.ConstructLine();
    // A window stretched vertically: the page keeps the horizontal unit both ways.
    game.SetUnit(100, 40);
    struct Case {
        int view;
        int x, y;  // where P lands, in sub-pixels
    } const cases[] = {
        {FrontAxisView, 200 * Subpixels, -300 * Subpixels},  // y right, z up
        {LeftAxisView, 100 * Subpixels, -300 * Subpixels},   // x right, z up
        {TopAxisView, 200 * Subpixels, 100 * Subpixels},     // y right, x down
    };
    for (const Case& c : cases) {
        const Figure figure = AxisView(c.view);
        int lines = 0;
        for (const FigureItem& item : figure.items) {
            if (item.kind != FigureItem::SolidLine) continue;
            ++lines;
            EXPECT_EQ(std::min(item.x0, item.x1), std::min(0, c.x)) << c.view;
            EXPECT_EQ(std::max(item.x0, item.x1), std::max(0, c.x)) << c.view;
            EXPECT_EQ(std::min(item.y0, item.y1), std::min(0, c.y)) << c.view;
            EXPECT_EQ(std::max(item.y0, item.y1), std::max(0, c.y)) << c.view;
        }
        EXPECT_EQ(lines, 1) << "the segment alone, no axes: view " << c.view;
    }
    FigureRecorder recorder(QRect(0, 0, Width, Height));
    EXPECT_EQ(game.DrawAxisView(&recorder, 4, 0, 0, Subpixels), 0);
    EXPECT_EQ(game.DrawAxisView(nullptr, FrontAxisView, 0, 0, Subpixels), 0);
    EXPECT_EQ(game.DrawAxisView(&recorder, FrontAxisView, 0, 0, 0), 0);
}

TEST_F(ThreeViewTest, TheWindowsViewPointsAndPictureStayToTheBit) {
    GameApi& game = GetGame();
    // Points placed at a turned view, one of them then moved in another, and
    // a solid: records of every origin, in a view with no exact entries.
    game.SetView(1234, 567, 0);
    for (int corner = 0; corner < 8; ++corner)
        game.CreatePN(0.3f + float(corner & 1), 0.7f * float((corner >> 1) & 1),
                      1.1f * float((corner >> 2) & 1), "");
    game.CreatePolyhedron();
    game.ClearSelected();
    game.CreatePN(0.1f, 0.2f, 0.3f, "Q");
    game.SetView(321, 77, 0);
    game.ReSetP(0.4f, 0.5f, 0.6f, "Q");
    for (const bool oblique : {false, true}) {
        if (oblique) game.SetObliqueView();
        std::string before, after;
        ASSERT_EQ(game.SaveSnapshot(before), 1);
        State viewBefore{}, viewAfter{};
        game.GetView(viewBefore);
        const Figure pictureBefore = Still();
        unsigned long long geometry = 0, appearance = 0, document = 0, documentAfter = 0;
        game.GetChangeCounts(geometry, appearance, document);

        for (const int view : {FrontAxisView, LeftAxisView, TopAxisView}) AxisView(view);

        ASSERT_EQ(game.SaveSnapshot(after), 1);
        EXPECT_EQ(after, before) << "oblique " << oblique;
        game.GetView(viewAfter);
        EXPECT_EQ(std::memcmp(&viewAfter, &viewBefore, sizeof(State)), 0);
        EXPECT_TRUE(Still().items == pictureBefore.items) << "oblique " << oblique;
        game.GetChangeCounts(geometry, appearance, documentAfter);
        EXPECT_EQ(documentAfter, document) << "nothing a document holds changed";
    }
}

// A page segment in a view's own units: across from the view's left edge,
// down from its top edge.
struct Stroke {
    QPointF a, b;
};

double DistanceToStroke(const QPointF& p, const Stroke& s) {
    const QPointF d = s.b - s.a;
    const double lengthSquared = QPointF::dotProduct(d, d);
    const double t = lengthSquared == 0.0
                         ? 0.0
                         : std::clamp(QPointF::dotProduct(p - s.a, d) / lengthSquared, 0.0, 1.0);
    return QLineF(p, s.a + t * d).length();
}

// Whether every point of `stroke` between the fractions `from` and `to` lies
// on one of `strokes`, within `tolerance`.
bool LiesOn(const Stroke& stroke, const std::vector<Stroke>& strokes, double from = 0.0,
            double to = 1.0, double tolerance = 0.01) {
    for (int i = 0; i <= 20; ++i) {
        const double t = from + (to - from) * i / 20.0;
        const QPointF p = stroke.a + t * (stroke.b - stroke.a);
        if (std::none_of(strokes.begin(), strokes.end(),
                         [&](const Stroke& s) { return DistanceToStroke(p, s) <= tolerance; }))
            return false;
    }
    return true;
}

// What a view of the page draws, solid and dashed, in its own units.
struct DrawnView {
    std::vector<Stroke> solid, dashed;
    QRectF box;  // in page pixels
};

TEST_F(ThreeViewTest, PageOfACubeWithACornerCutOffMatchesItsMeasuredViews) {
    // The cube [0, 2]^3 with the corner (0, 2, 2) cut off through the
    // midpoints (1, 2, 2), (0, 1, 2), (0, 2, 1) of its three edges: the cut is
    // at the back for the front view and the left view (one hidden edge each)
    // and on top for the top view (seen, no hidden edge off the outline).
    GameApi& game = GetGame();
    const float corners[][3] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 2},
                                {2, 0, 2}, {2, 2, 2}, {1, 2, 2}, {0, 1, 2}, {0, 2, 1}};
    for (const auto& c : corners) game.CreatePN(c[0], c[1], c[2], "");
    game.CreatePolyhedron();
    game.ClearSelected();
    // Whatever the window shows, the page is drawn along the axes.
    game.SetView(700, 300, 0);
    constexpr double Unit = 50.0;
    game.SetUnit(int(Unit), int(Unit));

    const std::array<QString, 3> titles{QStringLiteral("正视图"), QStringLiteral("侧视图"),
                                        QStringLiteral("俯视图")};
    const Figure page =
        ThreeViewPage({AxisView(FrontAxisView), AxisView(LeftAxisView), AxisView(TopAxisView)},
                      titles, FigureStyle().font);
    const SvgPicture svg = ParseSvg(FigureSvg(page, FigureOptions()));

    // The front view is the top left of the page; the left view is what lies
    // right of it, the top view what lies below it.
    double left = 1e9, top = 1e9;
    for (const SvgLine& line : svg.lines) {
        left = std::min({left, line.a.x(), line.b.x()});
        top = std::min({top, line.a.y(), line.b.y()});
    }
    enum { Front, Left, Top };
    DrawnView views[3];
    for (const SvgLine& line : svg.lines) {
        const QPointF middle = (line.a + line.b) / 2;
        const int view = middle.x() > left + 2 * Unit + 1  ? Left
                         : middle.y() > top + 2 * Unit + 1 ? Top
                                                           : Front;
        views[view].box |= QRectF(line.a, line.b).normalized();
    }
    for (const SvgLine& line : svg.lines) {
        const QPointF middle = (line.a + line.b) / 2;
        for (DrawnView& view : views) {
            if (!view.box.adjusted(-1, -1, 1, 1).contains(middle)) continue;
            const auto local = [&view](const QPointF& p) {
                return (p - view.box.topLeft()) / Unit;
            };
            (line.dashed ? view.dashed : view.solid).push_back({local(line.a), local(line.b)});
        }
    }

    // One scale: every view is the cube's 2 units each way, the front and top
    // views in one column, the front and left views in one row.
    for (const DrawnView& view : views) {
        EXPECT_NEAR(view.box.width(), 2 * Unit, 0.01);
        EXPECT_NEAR(view.box.height(), 2 * Unit, 0.01);
    }
    EXPECT_NEAR(views[Top].box.left(), views[Front].box.left(), 0.01);
    EXPECT_NEAR(views[Left].box.top(), views[Front].box.top(), 0.01);
    EXPECT_GT(views[Left].box.left(), views[Front].box.right() + 10);
    EXPECT_GT(views[Top].box.top(), views[Front].box.bottom() + 10);

    // Measured on the solid: each view's outline and its hidden edges, across
    // and down in units from the view's top left corner.
    const std::vector<Stroke> square = {
        {{0, 0}, {2, 0}}, {{2, 0}, {2, 2}}, {{2, 2}, {0, 2}}, {{0, 2}, {0, 0}}};
    struct Expected {
        std::vector<Stroke> solid, dashed;
    };
    Expected expected[3];
    expected[Front] = {square, {{{2, 1}, {1, 0}}}};  // edge (0,2,1)-(0,1,2), behind x = 2
    expected[Left] = {square, {{{0, 1}, {1, 0}}}};   // edge (0,2,1)-(1,2,2), behind y = 0
    expected[Top] = {square, {}};
    expected[Top].solid.push_back({{2, 1}, {1, 0}});  // edge (1,2,2)-(0,1,2), seen on the cut

    for (int v : {Front, Left, Top}) {
        const DrawnView& drawn = views[v];
        const Expected& want = expected[v];
        for (const Stroke& s : want.solid) EXPECT_TRUE(LiesOn(s, drawn.solid)) << "view " << v;
        for (const Stroke& s : want.dashed) EXPECT_TRUE(LiesOn(s, drawn.dashed)) << "view " << v;
        for (const Stroke& s : drawn.solid) EXPECT_TRUE(LiesOn(s, want.solid)) << "view " << v;
        for (const Stroke& s : drawn.dashed) {
            EXPECT_TRUE(LiesOn(s, want.dashed)) << "view " << v;
            // Visible wins: no dashes over a solid line, except where a
            // hidden edge meets the outline at its end.
            EXPECT_FALSE(LiesOn(s, drawn.solid, 0.1, 0.9)) << "view " << v;
        }
        EXPECT_EQ(drawn.dashed.empty(), want.dashed.empty()) << "view " << v;
    }

    // Each title under its own view.
    ASSERT_EQ(svg.texts, QStringList(titles.begin(), titles.end()));
    for (int v : {Front, Left, Top}) {
        const QPointF at = svg.textPositions[std::size_t(v)];
        EXPECT_GT(at.x(), views[v].box.left()) << "view " << v;
        EXPECT_LT(at.x(), views[v].box.center().x()) << "view " << v;
        EXPECT_GT(at.y(), views[v].box.bottom()) << "view " << v;
        EXPECT_LT(at.y(), views[v].box.bottom() + 60) << "view " << v;
    }
}

}  // namespace
