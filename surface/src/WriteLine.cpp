// The line writer: clip, pick one of eight writers by depth and style, step
// the segment with Bresenham's algorithm writing the raw colour value.
#include "WriteLine.h"

#include <cstddef>
#include <cstdint>

#include "LineClipper.h"
#include "PixelWriters.h"

namespace {

using rendox::LineSteps;
using Writer = void (*)(unsigned char*, const LineSteps&, std::uint32_t);

// Indexed by bytes per pixel - 1, then by style (0 solid, 1 dashed).
constexpr Writer kWriters[4][2] = {
    {&rendox::WriteSolid<1>, &rendox::WriteDashed<1>},
    {&rendox::WriteSolid<2>, &rendox::WriteDashed<2>},
    {&rendox::WriteSolid<3>, &rendox::WriteDashed<3>},
    {&rendox::WriteSolid<4>, &rendox::WriteDashed<4>},
};

}  // namespace

bool WriteLine(int x0, int y0, int x1, int y1, int colour, int style, unsigned char* pixels,
               int pitch, int depth, int width, int height) {
    if (depth != 8 && depth != 16 && depth != 24 && depth != 32) return false;
    if (pixels == nullptr) return false;

    rendox::ClippedLine c;
    if (!rendox::ClipLine(x0, y0, x1, y1, width, height, c)) return false;

    const int bytes = depth / 8;
    const std::int64_t ax = c.x1 >= c.x0 ? std::int64_t{c.x1} - c.x0 : std::int64_t{c.x0} - c.x1;
    const std::int64_t ay = c.y1 >= c.y0 ? std::int64_t{c.y1} - c.y0 : std::int64_t{c.y0} - c.y1;
    const std::ptrdiff_t stepX = c.x1 >= c.x0 ? bytes : -bytes;
    const std::ptrdiff_t stepY = c.y1 >= c.y0 ? std::ptrdiff_t{pitch} : -std::ptrdiff_t{pitch};

    LineSteps s;
    s.start = static_cast<std::ptrdiff_t>(c.y0) * pitch + static_cast<std::ptrdiff_t>(c.x0) * bytes;
    if (ay < ax) {  // x-major
        s.major = stepX;
        s.minor = stepY;
        s.count = ax + 1;
        s.d = 2 * ay - ax;
        s.dMajor = 2 * ay;
        s.dMinor = 2 * ay - 2 * ax;
    } else {  // y-major, including ax == ay
        s.major = stepY;
        s.minor = stepX;
        s.count = ay + 1;
        s.d = 2 * ax - ay;
        s.dMajor = 2 * ax;
        s.dMinor = 2 * ax - 2 * ay;
    }
    kWriters[bytes - 1][style != 0 ? 1 : 0](pixels, s, static_cast<std::uint32_t>(colour));
    return true;
}
