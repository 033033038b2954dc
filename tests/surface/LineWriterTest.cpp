// The line writer on small plain-memory buffers. Every expected
// value below was worked out by hand from the clipping and stepping rules
// (the derivations are in the comments).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "WriteLine.h"

namespace {

constexpr unsigned char kBackground = 0xAA;

// A W x H buffer at some depth, rows `pitch` bytes apart (with padding bytes
// at the end of every row, which must never be written).
struct Buffer {
    Buffer(int w, int h, int depth, int padding = 3)
        : width(w), height(h), depth(depth), pitch(w * (depth / 8) + padding),
          bytes(static_cast<std::size_t>(pitch) * h, kBackground) {}

    bool Line(int x0, int y0, int x1, int y1, int style = 0, int colour = 0x00123456) {
        return WriteLine(x0, y0, x1, y1, colour, style, bytes.data(), pitch, depth, width, height);
    }

    bool Written(int x, int y) const {
        const int bpp = depth / 8;
        for (int i = 0; i < bpp; ++i)
            if (bytes[static_cast<std::size_t>(y * pitch + x * bpp + i)] != kBackground) return true;
        return false;
    }

    // The picture as text, one string per row: '#' written, '.' not.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int y = 0; y < height; ++y) {
            std::string row;
            for (int x = 0; x < width; ++x) row += Written(x, y) ? '#' : '.';
            rows.push_back(row);
        }
        return rows;
    }

    std::vector<std::pair<int, int>> Pixels() const {
        std::vector<std::pair<int, int>> pixels;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (Written(x, y)) pixels.emplace_back(x, y);
        return pixels;
    }

    bool Untouched() const {
        for (unsigned char b : bytes)
            if (b != kBackground) return false;
        return true;
    }

    int width, height, depth, pitch;
    std::vector<unsigned char> bytes;
};

using Pixels = std::vector<std::pair<int, int>>;  // in row-major order

// --- Stepping ----------------------------------------------------------------

struct StepCase {
    const char* name;
    int x0, y0, x1, y1;
    Pixels expected;
};

class Stepping : public ::testing::TestWithParam<StepCase> {};

TEST_P(Stepping, WritesExactlyTheBresenhamPixels) {
    const StepCase& c = GetParam();
    Buffer b(6, 6, 32);
    EXPECT_TRUE(b.Line(c.x0, c.y0, c.x1, c.y1));
    EXPECT_EQ(b.Pixels(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    LineWriter, Stepping,
    ::testing::Values(
        // ax 3, ay 1: d = -1 at (0,0) -> +2 = 1 at (1,0) -> y steps, -4: -3 at (2,1) -> -1 at (3,1).
        StepCase{"Steps0031", 0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        // ax 4, ay 1: d = -2 at (0,0), 0 at (1,0): d = 0 steps the minor axis, so (2,1).
        StepCase{"MinorStepsAtZero", 0, 0, 4, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}},
        // The same line backwards: d = -2 at (4,1), 0 at (3,1), so y steps before x = 2: (2,0).
        StepCase{"Backwards", 4, 1, 0, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}}},
        // y-major, ax 1, ay 3: d = -1 at (0,0), 1 at (0,1) -> x steps, -3 at (1,2), -1 at (1,3).
        StepCase{"YMajor", 0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        // ax = ay is y-major: d = 3, 3, 3, ... x steps at every position.
        StepCase{"Diagonal", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        StepCase{"AntiDiagonal", 3, 0, 0, 3, {{3, 0}, {2, 1}, {1, 2}, {0, 3}}},
        StepCase{"UpRight", 0, 5, 2, 0, {{2, 0}, {2, 1}, {1, 2}, {1, 3}, {0, 4}, {0, 5}}},
        StepCase{"Vertical", 2, 1, 2, 4, {{2, 1}, {2, 2}, {2, 3}, {2, 4}}},
        StepCase{"HorizontalLeft", 4, 3, 1, 3, {{1, 3}, {2, 3}, {3, 3}, {4, 3}}},
        StepCase{"ZeroLength", 4, 4, 4, 4, {{4, 4}}}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST(LineWriter, SolidRowOnTenByTen) {
    Buffer b(10, 10, 32);
    EXPECT_TRUE(b.Line(0, 0, 9, 0));
    const std::vector<std::string> rows = b.Rows();
    EXPECT_EQ(rows[0], "##########");
    for (int y = 1; y < 10; ++y) EXPECT_EQ(rows[y], "..........") << "row " << y;
}

// --- Clipping ----------------------------------------------------------------

struct ClipCase {
    const char* name;
    int x0, y0, x1, y1;
    bool drawn;
    int cx0, cy0, cx1, cy1;  // the clipped end points, first end point first
};

class Clipping : public ::testing::TestWithParam<ClipCase> {};

// A clipped line is written exactly as the line between its clipped end
// points (from the first one, which matters for stepping and dashes).
TEST_P(Clipping, WritesTheLineBetweenTheClippedEndPoints) {
    const ClipCase& c = GetParam();
    for (int style : {0, 1}) {
        Buffer clipped(10, 10, 32);
        EXPECT_EQ(clipped.Line(c.x0, c.y0, c.x1, c.y1, style), c.drawn) << "style " << style;
        Buffer expected(10, 10, 32);
        if (c.drawn) {
            EXPECT_TRUE(expected.Line(c.cx0, c.cy0, c.cx1, c.cy1, style));
            EXPECT_TRUE(clipped.Written(c.cx0, c.cy0));
            if (style == 0) {
                EXPECT_TRUE(clipped.Written(c.cx1, c.cy1));
            }
        }
        EXPECT_EQ(clipped.Rows(), expected.Rows()) << "style " << style;
    }
}

// 10 x 10 surface: xmax = ymax = 9. dx = x1 - x0, dy = y1 - y0, ex = -dx, ey = -dy.
INSTANTIATE_TEST_SUITE_P(
    LineWriter, Clipping,
    ::testing::Values(
        ClipCase{"Inside", 2, 3, 7, 8, true, 2, 3, 7, 8},
        // c0 = 1, c1 = 2: y = r(5 - T(-5*0/25)) = 5; y = 5 + T(-11*0/-25) = 5.
        ClipCase{"ClippedRow", -5, 5, 20, 5, true, 0, 5, 9, 5},
        // c0 = 1: y = r(0 - T(-3*9/9)) = 3.
        ClipCase{"FirstLeft", -3, 0, 6, 9, true, 0, 3, 6, 9},
        // c0 = 2: y = r(1 + T((9-12)*6/-9)) = r(1 + 2) = 3.
        ClipCase{"FirstRight", 12, 1, 3, 7, true, 9, 3, 3, 7},
        // c0 = 4: x = r(2 + T((9-14)*4/-12)) = r(2 + T(1.67)) = 3.
        ClipCase{"FirstBottom", 2, 14, 6, 2, true, 3, 9, 6, 2},
        // c0 = 8: x = r(7 - T(-4*-6/12)) = 5.
        ClipCase{"FirstTop", 7, -4, 1, 8, true, 5, 0, 1, 8},
        // The same four borders met by the second end point.
        ClipCase{"SecondLeft", 6, 9, -3, 0, true, 6, 9, 0, 3},
        ClipCase{"SecondRight", 3, 7, 12, 1, true, 3, 7, 9, 3},
        ClipCase{"SecondBottom", 6, 2, 2, 14, true, 6, 2, 3, 9},
        ClipCase{"SecondTop", 1, 8, 7, -4, true, 1, 8, 5, 0},
        // x = W is outside: c1 = 2, y = 5 + T(-1*0/-10) = 5, the right border is column 9.
        ClipCase{"EndOnXEqualsW", 0, 5, 10, 5, true, 0, 5, 9, 5},
        ClipCase{"BothOnXEqualsW", 10, 0, 10, 9, false, 0, 0, 0, 0},
        ClipCase{"EndOnYEqualsH", 4, 0, 4, 10, true, 4, 0, 4, 9},
        // Products beyond 32 bits: dx = 4e9.
        // y = r(0 - T(-2e9*9/4e9)) = r(4) = 4; y = 9 + T((9-2e9)*-9/-4e9) = 9 + T(-4.49) = 5.
        ClipCase{"WideProducts", -2000000000, 0, 2000000000, 9, true, 0, 4, 9, 5},
        // Corner 5 (x < 0, y > ymax), first end point. As code 4:
        // x = r(-2 + T((9-12)*8/-12)) = r(-2 + 2) = 0, inside.
        ClipCase{"First5", -2, 12, 6, 0, true, 0, 9, 6, 0},
        // As code 4: x = r(-6 + T((9-11)*12/-6)) = r(-2) = -1, outside -> code 1:
        // y = r(11 - T(-6*-6/12)) = 8.
        ClipCase{"First5Fallback", -6, 11, 6, 5, true, 0, 8, 6, 5},
        // Corner 6: as code 4: x = r(11 + T((9-13)*-8/-12)) = r(11 - 2) = 9.
        ClipCase{"First6", 11, 13, 3, 1, true, 9, 9, 3, 1},
        // As code 4: x = r(14 + T((9-11)*-12/-6)) = 10, outside -> code 2:
        // y = r(11 + T((9-14)*-6/-12)) = r(11 - 2) = 9.
        ClipCase{"First6Fallback", 14, 11, 2, 5, true, 9, 9, 2, 5},
        // Corner 9: as code 8: x = r(-1 - T(-3*6/12)) = r(-1 + 1) = 0.
        ClipCase{"First9", -1, -3, 5, 9, true, 0, 0, 5, 9},
        // As code 8: x = r(-6 - T(-1*12/6)) = r(-4) = -3 -> code 1: y = r(-1 - T(-36/12)) = 2.
        ClipCase{"First9Fallback", -6, -1, 6, 5, true, 0, 2, 6, 5},
        // Corner 10: as code 8: x = r(11 - T(-2*-8/8)) = 9.
        ClipCase{"First10", 11, -2, 3, 6, true, 9, 0, 3, 6},
        // As code 8: x = r(12 - 2) = 10 -> code 2: y = r(-2 + T((9-12)*8/-8)) = 1.
        ClipCase{"First10Fallback", 12, -2, 4, 6, true, 9, 1, 4, 6},
        // Second end point, corner 5: ex = 8, ey = -12: x = r(-2 + T(-3*8/-12)) = 0.
        ClipCase{"Second5", 6, 0, -2, 12, true, 6, 0, 0, 9},
        // ex = 12, ey = -6: x = r(-6 + 4) = -1 -> x = 0, y = r(11 - T(-6*-6/12)) = 8.
        ClipCase{"Second5Fallback", 6, 5, -6, 11, true, 6, 5, 0, 8},
        // Corner 9 rounds the second end point too: ex = 5, ey = 6:
        // x = r(-5 - T(-5*5/6)) = r(-5 + 4) = r(-1) = 0, so no fallback.
        ClipCase{"Second9Rounded", 0, 1, -5, -5, true, 0, 1, 0, 0},
        ClipCase{"Second10Fallback", 4, 6, 12, -2, true, 4, 6, 9, 1},
        // Dropped: both ends share bit 1.
        ClipCase{"SharedBit", -5, -5, -1, 20, false, 0, 0, 0, 0},
        // c0 = 1, c1 = 8. First: y = r(1 - T(-4*-2/6)) = r(0) = 0.
        // Second, not rounded: x = 2 - T(-1*-6/2) = -1, outside: dropped.
        ClipCase{"SecondNotRounded", -4, 1, 2, -1, false, 0, 0, 0, 0},
        // The same line backwards: first (code 8) x = r(2 - T(-1*-6/2)) = r(-1) = 0;
        // second (code 1) y = 1 - T(-4*-2/6) = 0: one pixel at the corner.
        ClipCase{"FirstRounded", 2, -1, -4, 1, true, 0, 0, 0, 0},
        // c0 = 1: y = r(0 - T(-10*-20/15)) = r(-13) = -12: dropped.
        ClipCase{"MovedOutside", -10, 0, 5, -20, false, 0, 0, 0, 0},
        // Corner 9 with fallback, still outside: code 8 x = r(-6 - T(-36/16)) = -3 ->
        // code 1 y = r(-6 - T(-96/6)) = 10 > ymax: dropped.
        ClipCase{"CornerFallbackOutside", -6, -6, 0, 10, false, 0, 0, 0, 0}),
    [](const ::testing::TestParamInfo<ClipCase>& info) { return std::string(info.param.name); });

// --- Dashes ------------------------------------------------------------------

class Dashes : public ::testing::TestWithParam<int> {};

// k starts at 1: positions 0-3 written, 4-6 skipped, 7-10 written, 11-13 skipped.
TEST_P(Dashes, FourOnThreeOffFromTheFirstEndPoint) {
    const int n = GetParam();
    const std::string pattern = "####...####...";
    Buffer b(14, 1, 32);
    EXPECT_TRUE(b.Line(0, 0, n, 0, 1));
    EXPECT_EQ(b.Rows()[0], pattern.substr(0, n + 1) + std::string(13 - n, '.'));
}

INSTANTIATE_TEST_SUITE_P(LineWriter, Dashes, ::testing::Range(0, 14));

TEST(LineWriter, DashesRunFromTheFirstEndPointAndRestartPerLine) {
    Buffer backwards(14, 1, 32);
    backwards.Line(13, 0, 0, 0, 1);
    EXPECT_EQ(backwards.Rows()[0], "...####...####");

    Buffer twoLines(14, 1, 32);
    twoLines.Line(0, 0, 5, 0, 1);
    twoLines.Line(6, 0, 13, 0, 1);
    EXPECT_EQ(twoLines.Rows()[0], "####..####...#");

    Buffer anyStyle(14, 1, 32);
    anyStyle.Line(0, 0, 13, 0, -7);
    EXPECT_EQ(anyStyle.Rows()[0], "####...####...");

    // Clipped at x = 0, the pattern starts at the clipped first end point.
    Buffer clipped(14, 1, 32);
    clipped.Line(-5, 0, 13, 0, 1);
    EXPECT_EQ(clipped.Rows()[0], "####...####...");
}

TEST(LineWriter, DashesCountSteppingPositionsOnDiagonals) {
    Buffer b(10, 10, 32);
    b.Line(0, 0, 9, 9, 1);
    EXPECT_EQ(b.Pixels(), (Pixels{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {7, 7}, {8, 8}, {9, 9}}));
}

// --- Depths and byte layouts -------------------------------------------------

struct LayoutCase {
    int depth;
    int colour;
    std::vector<unsigned char> pixel;  // the bytes of one written pixel
};

class Layout : public ::testing::TestWithParam<LayoutCase> {};

// Vertical and horizontal lines on a padded buffer: the written pixels hold
// the low bytes of the colour, little-endian; no other byte changes.
TEST_P(Layout, WritesTheRawColourBytes) {
    const LayoutCase& c = GetParam();
    const int bpp = c.depth / 8;
    Buffer b(5, 4, c.depth);
    ASSERT_TRUE(b.Line(3, 0, 1, 0, 0, c.colour));  // row 0, columns 1-3, leftward
    ASSERT_TRUE(b.Line(4, 3, 4, 1, 0, c.colour));  // column 4, rows 1-3, upward
    std::vector<unsigned char> expected(b.bytes.size(), kBackground);
    const Pixels pixels{{1, 0}, {2, 0}, {3, 0}, {4, 1}, {4, 2}, {4, 3}};
    for (const auto& [x, y] : pixels)
        for (int i = 0; i < bpp; ++i)
            expected[static_cast<std::size_t>(y * b.pitch + x * bpp + i)] = c.pixel[i];
    EXPECT_EQ(b.bytes, expected);
}

INSTANTIATE_TEST_SUITE_P(
    LineWriter, Layout,
    ::testing::Values(LayoutCase{8, 0x11223344, {0x44}},
                      LayoutCase{16, 0x11223344, {0x44, 0x33}},
                      LayoutCase{24, 0x11223344, {0x44, 0x33, 0x22}},
                      LayoutCase{32, 0x11223344, {0x44, 0x33, 0x22, 0x11}},
                      // Red on 24 bits: blue, green, red.
                      LayoutCase{24, 0x00FF0000, {0x00, 0x00, 0xFF}},
                      // Red on 16 bits: the low 16 bits, black.
                      LayoutCase{16, 0x00FF0000, {0x00, 0x00}},
                      LayoutCase{32, 0x00FF0000, {0x00, 0x00, 0xFF, 0x00}},
                      LayoutCase{32, -1, {0xFF, 0xFF, 0xFF, 0xFF}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) {
        return "Depth" + std::to_string(info.param.depth) + "Colour" +
               std::to_string(static_cast<std::uint32_t>(info.param.colour));
    });

class DepthSteps : public ::testing::TestWithParam<int> {};

// The same pixels at every depth, solid and dashed, in every direction.
TEST_P(DepthSteps, SamePixelsAtEveryDepth) {
    const int depth = GetParam();
    for (int style : {0, 1}) {
        Buffer b(12, 9, depth), reference(12, 9, 32);
        for (const auto& l : std::vector<std::vector<int>>{
                 {0, 0, 11, 8}, {11, 0, 0, 5}, {3, 8, 5, 0}, {10, 8, 1, 1}, {0, 4, 11, 4}}) {
            b.Line(l[0], l[1], l[2], l[3], style);
            reference.Line(l[0], l[1], l[2], l[3], style);
        }
        EXPECT_EQ(b.Rows(), reference.Rows()) << "style " << style;
    }
}

INSTANTIATE_TEST_SUITE_P(LineWriter, DepthSteps, ::testing::Values(8, 16, 24));

class UnsupportedDepth : public ::testing::TestWithParam<int> {};

TEST_P(UnsupportedDepth, WritesNothingAndReturnsFalse) {
    std::vector<unsigned char> bytes(64 * 8, kBackground);
    EXPECT_FALSE(WriteLine(0, 0, 3, 3, 0x123456, 0, bytes.data(), 64, GetParam(), 4, 4));
    EXPECT_EQ(bytes, std::vector<unsigned char>(64 * 8, kBackground));
}

INSTANTIATE_TEST_SUITE_P(LineWriter, UnsupportedDepth, ::testing::Values(0, 1, 4, 15, 31, 48, 64));

TEST(LineWriter, DroppedLinesWriteNothing) {
    Buffer b(10, 10, 32);
    EXPECT_FALSE(b.Line(-5, -5, -1, 20));
    EXPECT_FALSE(b.Line(10, 0, 12, 9));
    EXPECT_FALSE(b.Line(0, -1, 9, -1));
    EXPECT_TRUE(b.Untouched());
}

}  // namespace
