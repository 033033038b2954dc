// Outcode clipping of the line writer.
//
// Every end point gets an outcode: 1 x < 0, 2 x > xmax, 8 y < 0, 4 y > ymax.
// Lines whose codes share a bit are dropped, lines with two zero codes are kept
// as they are. Otherwise each end point with a non-zero code is moved once onto
// the border its code names; both moves start from the unclipped end points.
// A corner code (5, 6, 9, 10) tries the horizontal border (y = ymax or y = 0)
// first and falls back to the vertical one when the x found there is outside
// 0..xmax. If a moved point is still outside, the line is dropped.
//
// The moves divide with truncation toward zero, the products formed in 64 bits.
// The first end point is always rounded with r(n) = trunc(n + 0.5) (n for
// n >= 0, n + 1 for n <= -1); the second only in the corner cases.
#include "LineClipper.h"

#include <cstdint>

namespace rendox {
namespace {

using i64 = std::int64_t;

constexpr int kLeft = 1;
constexpr int kRight = 2;
constexpr int kBelow = 4;  // y > ymax
constexpr int kAbove = 8;  // y < 0

int OutCode(i64 x, i64 y, i64 xmax, i64 ymax) {
    int code = 0;
    if (x < 0)
        code |= kLeft;
    else if (x > xmax)
        code |= kRight;
    if (y < 0)
        code |= kAbove;
    else if (y > ymax)
        code |= kBelow;
    return code;
}

// trunc(n + 0.5) for an integer n.
inline i64 R(i64 n) { return n >= 0 ? n : n + 1; }

// The end point (x, y) moved onto one border, toward the other end point
// (ox, oy). `border` is a single outcode bit; `round` applies r to the result.
// C++ integer division truncates toward zero, as the clipping rule needs.
// The divisor is never zero: a code naming a border means the other end point
// lies on the other side of it.
void MoveToBorder(int border, i64 x, i64 y, i64 ox, i64 oy, i64 xmax, i64 ymax, bool round,
                  i64& nx, i64& ny) {
    const i64 dx = ox - x;
    const i64 dy = oy - y;
    switch (border) {
    case kLeft:
        nx = 0;
        ny = y - (x * dy) / dx;
        break;
    case kRight:
        nx = xmax;
        ny = y + ((xmax - x) * dy) / dx;
        break;
    case kBelow:
        nx = x + ((ymax - y) * dx) / dy;
        ny = ymax;
        break;
    default:  // kAbove
        nx = x - (y * dx) / dy;
        ny = 0;
        break;
    }
    if (round) {
        nx = R(nx);
        ny = R(ny);
    }
}

// Moves one end point by its non-zero code. Single borders are rounded only
// when `roundSingle` (the first end point); corners are always rounded.
void MoveEndPoint(int code, i64 x, i64 y, i64 ox, i64 oy, i64 xmax, i64 ymax, bool roundSingle,
                  i64& nx, i64& ny) {
    const int vertical = code & (kLeft | kRight);
    const int horizontal = code & (kBelow | kAbove);
    if (vertical == 0 || horizontal == 0) {
        MoveToBorder(code, x, y, ox, oy, xmax, ymax, roundSingle, nx, ny);
        return;
    }
    // Corner: the horizontal border first, the vertical one if x misses.
    MoveToBorder(horizontal, x, y, ox, oy, xmax, ymax, true, nx, ny);
    if (nx < 0 || nx > xmax) MoveToBorder(vertical, x, y, ox, oy, xmax, ymax, true, nx, ny);
}

}  // namespace

bool ClipLine(int x0, int y0, int x1, int y1, int width, int height, ClippedLine& out) {
    const i64 xmax = static_cast<i64>(width) - 1;
    const i64 ymax = static_cast<i64>(height) - 1;
    const int c0 = OutCode(x0, y0, xmax, ymax);
    const int c1 = OutCode(x1, y1, xmax, ymax);
    if (c0 & c1) return false;
    if ((c0 | c1) == 0) {
        out = {x0, y0, x1, y1};
        return true;
    }

    i64 nx0 = x0, ny0 = y0, nx1 = x1, ny1 = y1;
    if (c0) MoveEndPoint(c0, x0, y0, x1, y1, xmax, ymax, true, nx0, ny0);
    if (c1) MoveEndPoint(c1, x1, y1, x0, y0, xmax, ymax, false, nx1, ny1);

    if (nx0 < 0 || nx0 > xmax || nx1 < 0 || nx1 > xmax) return false;
    if (ny0 < 0 || ny0 > ymax || ny1 < 0 || ny1 > ymax) return false;
    out = {static_cast<int>(nx0), static_cast<int>(ny0), static_cast<int>(nx1),
           static_cast<int>(ny1)};
    return true;
}

}  // namespace rendox
