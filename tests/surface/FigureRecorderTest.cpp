// Recording a still picture: what reaches the recorder, in sub-pixels,
// becomes the figure's items, cut to the canvas and each kept once.
#include <gtest/gtest.h>

#include "FigureRecorder.h"

namespace {

constexpr int S = Subpixels;

// A 100 x 50 pixel canvas.
FigureRecorder Recorder() { return FigureRecorder(QRect(0, 0, 100, 50)); }

struct ClipCase {
    const char* name;
    int x0, y0, x1, y1;
    bool kept;
    int cx0, cy0, cx1, cy1;  // the recorded ends when kept
};

TEST(FigureRecorderTest, LinesAreCutToTheCanvasAtSubPixelPrecision) {
    const int right = 100 * S - 1;  // the last sub-pixel column on the canvas
    const ClipCase cases[] = {
        {"inside", S + 3, 2 * S, 40 * S + 5, 7 * S, true, S + 3, 2 * S, 40 * S + 5, 7 * S},
        {"crosses the right edge", 90 * S, 10 * S, 110 * S, 10 * S, true, 90 * S, 10 * S, right,
         10 * S},
        {"crosses the top edge", 50 * S, -50 * S, 50 * S, 10 * S, true, 50 * S, 0, 50 * S, 10 * S},
        {"to a far-away point", 50 * S, 20 * S, 100000 * 100 * S, 20 * S, true, 50 * S, 20 * S,
         right, 20 * S},
        {"crosses both sides", -10 * S, 10 * S, 110 * S, 10 * S, true, 0, 10 * S, right, 10 * S},
        {"wholly outside", -10 * S, -10 * S, -S, -S, false, 0, 0, 0, 0},
        {"no length", 5 * S, 5 * S, 5 * S, 5 * S, false, 0, 0, 0, 0},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        FigureRecorder recorder = Recorder();
        recorder.DrawLine(c.x0, c.y0, c.x1, c.y1, 0x123456, 1);
        const Figure figure = recorder.TakeFigure();
        ASSERT_EQ(figure.items.size(), c.kept ? 1u : 0u);
        if (!c.kept) continue;
        const FigureItem& line = figure.items.front();
        EXPECT_EQ(line.kind, FigureItem::DashedLine);
        EXPECT_EQ(line.colour, 0x123456);
        EXPECT_EQ(line.x0, c.cx0);
        EXPECT_EQ(line.y0, c.cy0);
        EXPECT_EQ(line.x1, c.cx1);
        EXPECT_EQ(line.y1, c.cy1);
    }
}

TEST(FigureRecorderTest, ARepeatedItemIsKeptWhereItWasDrawnLast) {
    FigureRecorder recorder = Recorder();
    recorder.DrawLine(0, 0, 10 * S, 0, 0, 0);
    recorder.DrawEllipse(5 * S - 2, 5 * S - 2, 5 * S + 2, 5 * S + 2, 0);
    recorder.DrawLine(10 * S, 0, 0, 0, 0, 0);  // the same line from its other end
    recorder.DrawLine(0, 0, 10 * S, 0, 0, 1);  // dashed: another item
    const Figure figure = recorder.TakeFigure();
    ASSERT_EQ(figure.items.size(), 3u);
    EXPECT_EQ(figure.items[0].kind, FigureItem::Marker);
    EXPECT_EQ(figure.items[1].kind, FigureItem::SolidLine);
    EXPECT_EQ(figure.items[1].x0, 10 * S);
    EXPECT_EQ(figure.items[2].kind, FigureItem::DashedLine);
}

TEST(FigureRecorderTest, MarkersKeepTheirPixelSizeAndTextsTheirCornerOnTheCanvasOnly) {
    FigureRecorder recorder = Recorder();
    recorder.DrawEllipse(20 * S - 2, 10 * S - 2, 20 * S + 2, 10 * S + 2, 0xFF0000);
    recorder.DrawEllipse(200 * S - 2, 10 * S - 2, 200 * S + 2, 10 * S + 2, 0);  // off the canvas
    recorder.DrawEllipse(S, S, S, S, 0);                                        // empty
    recorder.DrawText(3 * S, 4 * S, "点A", 0x0000FF);
    recorder.DrawText(3 * S, -4 * S, "off", 0);
    recorder.DrawText(3 * S, 4 * S, "", 0);
    const Figure figure = recorder.TakeFigure();
    ASSERT_EQ(figure.items.size(), 2u);
    const FigureItem& marker = figure.items[0];
    EXPECT_EQ(marker.kind, FigureItem::Marker);
    EXPECT_EQ(marker.x0, 20 * S);
    EXPECT_EQ(marker.y0, 10 * S);
    EXPECT_EQ(marker.x1, 2);  // radius in window pixels
    const FigureItem& text = figure.items[1];
    EXPECT_EQ(text.text, QStringLiteral("点A"));
    EXPECT_EQ(text.x0, 3 * S);
    EXPECT_EQ(text.colour, 0x0000FF);
    EXPECT_EQ(figure.canvas, QRect(0, 0, 100, 50));
}

TEST(FigureRecorderTest, ClearStartsThePictureOver) {
    FigureRecorder recorder = Recorder();
    recorder.DrawLine(0, 0, S, S, 0, 0);
    recorder.Clear(-1);
    EXPECT_TRUE(recorder.TakeFigure().items.empty());
}

}  // namespace
