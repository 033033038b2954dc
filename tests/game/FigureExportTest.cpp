// Still pictures of a scene through the facade: a cube with one hidden
// corner and a labelled point, written as SVG, TikZ, PDF and PNG; and a
// still picture that leaves running animations and the window's frame alone.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <boost/pointer_cast.hpp>
#include <map>
#include <set>

#include "FigureExport.h"
#include "FigureRecorder.h"
#include "GameFixture.h"
#include "RecordingSurface.h"
#include "SvgPicture.h"

namespace {

// The ends of both points lie within the rounding of SVG numbers (six digits).
bool Near(const QPointF& a, const QPointF& b) { return QLineF(a, b).length() < 2e-3; }

class FigureExportTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        GameApi& game = GetGame();
        game.SetCDTShow(0);
        for (int corner = 0; corner < 8; ++corner)
            game.CreatePN(float(corner & 1), float((corner >> 1) & 1), float((corner >> 2) & 1),
                          "");
        game.CreatePolyhedron();
        game.ClearSelected();
        game.CreatePN(0.5f, 0.5f, 1.5f, "点P");
        game.ClearSelected();
    }
    void TearDown() override { GetGame().SetCDTShow(1); }

    static Figure Still() {
        FigureRecorder recorder(QRect(0, 0, Width, Height));
        EXPECT_EQ(GetGame().DrawInto(&recorder, Width / 2, Height / 2, Subpixels), 1);
        return recorder.TakeFigure();
    }

    // A segment and a point on it, selected, ready to be set moving.
    static boost::shared_ptr<PointOL> PointOnSegment() {
        GameApi& game = GetGame();
        game.CreatePN(0, 1, 0, "");
        game.CreatePN(2, 1, 0, "");
        game.ConstructLine();
        game.ConstructPoint(2);
        return boost::dynamic_pointer_cast<PointOL>(Scene().points.back());
    }

    // Where the world point lands in the written picture, exactly (no
    // rounding to whole pixels).
    static QPointF InPicture(Point3D world, const QRect& frame) {
        ToView(world);
        return QPointF(Width / 2 + View().unitX * world.y - frame.left(),
                       Height / 2 - View().unitY * world.z - frame.top());
    }
};

TEST_F(FigureExportTest, SvgHasOneLinePerEdgeTheHiddenCornersDashedEndingExactlyAtTheCorners) {
    const Figure figure = Still();
    const FigureOptions options;
    const SvgPicture svg = ParseSvg(FigureSvg(figure, options));
    const QRect frame = FigureFrame(figure, options);

    ASSERT_EQ(svg.circles.size(), 9u);  // eight corners and the labelled point
    std::vector<SvgLine> solid, dashed;
    for (const SvgLine& line : svg.lines) (line.dashed ? dashed : solid).push_back(line);
    EXPECT_EQ(solid.size(), 9u);
    ASSERT_EQ(dashed.size(), 3u);

    // Every line ends exactly on a corner's marker: no gaps, no overshoot.
    const auto onACorner = [&svg](const QPointF& p) {
        return std::any_of(svg.circles.begin(), svg.circles.end(),
                           [&p](const QPointF& c) { return Near(p, c); });
    };
    for (const SvgLine& line : svg.lines) {
        EXPECT_TRUE(onACorner(line.a)) << line.a.x() << "," << line.a.y();
        EXPECT_TRUE(onACorner(line.b)) << line.b.x() << "," << line.b.y();
    }
    // The dashed lines are the three edges of one corner.
    std::map<std::pair<qint64, qint64>, int> dashedEnds;
    for (const SvgLine& line : dashed)
        for (const QPointF& p : {line.a, line.b})
            ++dashedEnds[{qRound64(p.x() * 100), qRound64(p.y() * 100)}];
    EXPECT_EQ(dashedEnds.size(), 4u);
    EXPECT_EQ(std::count_if(dashedEnds.begin(), dashedEnds.end(),
                            [](const auto& end) { return end.second == 3; }),
              1);

    // Positions are exact to the sub-pixel, not truncated to the pixel.
    const QPointF label = InPicture(Point3D(0.5f, 0.5f, 1.5f), frame);
    EXPECT_TRUE(std::any_of(svg.circles.begin(), svg.circles.end(), [&](const QPointF& c) {
        return QLineF(c, label).length() <= 1.0 / Subpixels;
    }));
    const QPointF corner = InPicture(Point3D(1, 1, 1), frame);
    EXPECT_TRUE(std::any_of(svg.lines.begin(), svg.lines.end(), [&](const SvgLine& line) {
        return QLineF(line.a, corner).length() <= 1.0 / Subpixels ||
               QLineF(line.b, corner).length() <= 1.0 / Subpixels;
    }));

    ASSERT_EQ(svg.texts, QStringList{QStringLiteral("点P")});
    EXPECT_TRUE(svg.textFonts.first().contains(QLatin1String("WenQuanYi Micro Hei")));
}

TEST_F(FigureExportTest, SvgDrawsTheSectionSidesOnBackFacesDashed) {
    // The hexagon x + y + z = 1.5 through six edge midpoints of the unit cube;
    // the first view sees the faces x = 1, y = 1 and z = 1.
    GameApi& game = GetGame();
    Scene().selectedPolyhedra = {Scene().polyhedra.back()};
    game.CreatePN(1, 0.5f, 0, "");
    game.CreatePN(0, 1, 0.5f, "");
    game.CreatePN(0.5f, 0, 1, "");
    ASSERT_EQ(game.ConstructSection(), 1);
    game.ClearSelected();
    const Figure figure = Still();
    const FigureOptions options;
    const QRect frame = FigureFrame(figure, options);
    const SvgPicture svg = ParseSvg(FigureSvg(figure, options));
    struct Side {
        Point3D a, b;
        bool dashed;
    };
    const Side sides[] = {
        {{1, 0.5f, 0}, {0.5f, 1, 0}, true},  {{0.5f, 1, 0}, {0, 1, 0.5f}, false},
        {{0, 1, 0.5f}, {0, 0.5f, 1}, true},  {{0, 0.5f, 1}, {0.5f, 0, 1}, false},
        {{0.5f, 0, 1}, {1, 0, 0.5f}, true},  {{1, 0, 0.5f}, {1, 0.5f, 0}, false},
    };
    for (const Side& side : sides) {
        const QPointF a = InPicture(side.a, frame), b = InPicture(side.b, frame);
        // The section's corners are not whole sub-pixels: the picture cuts them to one.
        const auto at = [](const QPointF& p, const QPointF& q) {
            return QLineF(p, q).length() <= 1.5 / Subpixels;
        };
        const auto drawn = std::find_if(svg.lines.begin(), svg.lines.end(), [&](const SvgLine& l) {
            return (at(l.a, a) && at(l.b, b)) || (at(l.a, b) && at(l.b, a));
        });
        ASSERT_NE(drawn, svg.lines.end()) << side.a.x << side.a.y << side.a.z;
        EXPECT_EQ(drawn->dashed, side.dashed) << side.a.x << side.a.y << side.a.z;
    }
}

TEST_F(FigureExportTest, TikzMatchesTheReference) {
    const QString actual = FigureTikz(Still(), FigureOptions());
    const QString path = QStringLiteral(QUORIX_TEST_DATA "/game/references/cube_figure.tex");
    QFile reference(path);
    const QString expected =
        reference.open(QIODevice::ReadOnly) ? QString::fromUtf8(reference.readAll()) : QString();
    if (actual != expected) {
        QFile out(QStringLiteral(QUORIX_TEST_DATA "/game/references/cube_figure.out.tex"));
        if (out.open(QIODevice::WriteOnly)) out.write(actual.toUtf8());
        FAIL() << "differs from " << path.toStdString() << "; actual written beside it as .out.tex";
    }
}

TEST_F(FigureExportTest, PdfIsOneVectorPageOfThePictureSizeWithItsFontEmbedded) {
    const Figure figure = Still();
    FigureOptions options;
    options.title = QStringLiteral("立方体");
    const QByteArray pdf = FigurePdf(figure, options);
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(pdf.count("/Type /Page\n"), 1);
    EXPECT_TRUE(pdf.contains("/FontFile2"));  // the label's glyphs travel with the file
    EXPECT_TRUE(pdf.contains("WenQuanYiMicroHei"));
    EXPECT_FALSE(pdf.contains("/Subtype /Image"));  // strokes, not a picture
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([\\d.]+) ([\\d.]+)\\]"))
            .match(QString::fromLatin1(pdf));
    ASSERT_TRUE(box.hasMatch());
    const QRect frame = FigureFrame(figure, options);
    EXPECT_NEAR(box.captured(1).toDouble(), frame.width() * 0.75, 1.0);
    EXPECT_NEAR(box.captured(2).toDouble(), frame.height() * 0.75, 1.0);
}

// The bounding box of pixels darker than mid-grey, and their total darkness.
std::pair<QRect, double> Ink(const QImage& image) {
    QRect box;
    double ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            ink += 255 - grey;
            if (grey < 128) box |= QRect(x, y, 1, 1);
        }
    return {box, ink};
}

TEST_F(FigureExportTest, PngAtTwiceTheScaleIsTheSamePictureTwiceAsLarge) {
    const Figure figure = Still();
    FigureOptions options;
    const QImage single = FigureImage(figure, options);
    options.scale = 2;
    const QImage twice = FigureImage(figure, options);
    ASSERT_FALSE(single.isNull());
    EXPECT_EQ(twice.size(), single.size() * 2);

    const auto [box1, ink1] = Ink(single);
    const auto [box2, ink2] = Ink(twice);
    EXPECT_NEAR(box2.left(), 2 * box1.left(), 2);
    EXPECT_NEAR(box2.top(), 2 * box1.top(), 2);
    EXPECT_NEAR(box2.right(), 2 * box1.right(), 3);
    EXPECT_NEAR(box2.bottom(), 2 * box1.bottom(), 3);
    // Lines twice as long and twice as wide: four times the ink.
    EXPECT_NEAR(ink2 / ink1, 4.0, 0.6);
    // White behind, unless asked otherwise.
    EXPECT_EQ(single.pixel(0, 0), qRgb(255, 255, 255));
    options.transparent = true;
    EXPECT_EQ(qAlpha(FigureImage(figure, options).pixel(0, 0)), 0);
}

TEST_F(FigureExportTest, StillPicturesLeaveAnimationsTheViewAndTheAttachedSurfaceAlone) {
    GameApi& game = GetGame();
    const boost::shared_ptr<PointOL> moving = PointOnSegment();
    ASSERT_TRUE(moving);
    game.Move(1);
    ASSERT_EQ(Scene().motionButtons.size(), 1u);
    const float t = moving->t;
    const ViewState before = View();

    const Figure first = Still();
    const Figure second = Still();
    EXPECT_EQ(moving->t, t);
    EXPECT_TRUE(first.items == second.items);
    EXPECT_EQ(View().originX, before.originX);
    EXPECT_EQ(View().unitX, before.unitX);
    EXPECT_EQ(View().unitY, before.unitY);
    EXPECT_EQ(game.SetRendox(surface), surface);

    game.Go();  // a frame does step
    EXPECT_NE(moving->t, t);
    EXPECT_FALSE(Still().items == first.items);
}

TEST_F(FigureExportTest, OnScreenButtonsAreNotPartOfTheFigure) {
    ASSERT_TRUE(PointOnSegment());
    const Figure withoutButton = Still();
    GetGame().Move(4);                     // the same motion, with its on-screen button
    ASSERT_EQ(Scene().others.size(), 2u);  // the axes and the button
    EXPECT_TRUE(Still().items == withoutButton.items);
}

TEST_F(FigureExportTest, DrawIntoRefusesNoSurfaceAndScalesBelowOne) {
    FigureRecorder recorder(QRect(0, 0, Width, Height));
    EXPECT_EQ(GetGame().DrawInto(nullptr, 0, 0, Subpixels), 0);
    EXPECT_EQ(GetGame().DrawInto(&recorder, 0, 0, 0), 0);
    EXPECT_TRUE(recorder.TakeFigure().items.empty());
}

}  // namespace
