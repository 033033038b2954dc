// Small circles (the engine's point markers) written straight into the back
// image instead of through QPainter. For each circle size the pixels that
// QPainter sets when it draws that circle are taken once from the painter
// itself, as runs of outline and of fill per row, and are then copied to any
// position, clipped to the image. A frame draws thousands of markers of one or
// two sizes, and the painter's per-call cost is many times that of the pixels.
// Internal to the surface library.
#pragma once

#include <QPainter>
#include <array>
#include <cstdint>
#include <vector>

namespace rendox {

// Everything about how ellipses are painted except the pen's colour: aliased,
// filled white. The surface's painter and the stamps' painter both use it.
void SetEllipseStyle(QPainter& painter);

class MarkerStamps {
public:
    // Sizes with a stamp: circles whose QRect is size x size, size 0..kLargestSize
    // (a QRect of size s covers s + 1 pixels across). Larger ones are rare.
    static constexpr int kLargestSize = 31;
    static bool Covers(std::int64_t width, std::int64_t height) {
        return width == height && width >= 0 && width <= kLargestSize;
    }

    // Writes the circle QPainter draws for QRect(left, top, size, size) with a
    // pen whose pixel value is `outline` into a 32-bit image of width x height
    // whose rows are `pitch` bytes apart. size must be covered.
    void Write(int left, int top, int size, std::uint32_t outline, unsigned char* pixels, int pitch,
               int width, int height);

private:
    // Pixels dx0..dx1 (inclusive) of row dy, relative to the QRect's top left.
    struct Run {
        int dy, dx0, dx1;
        bool outline;        // the pen's colour, else `fill`
        std::uint32_t fill;  // the brush's pixel value
    };
    using Stamp = std::vector<Run>;

    static Stamp MakeStamp(int size);

    std::array<Stamp, kLargestSize + 1> stamps_;
    std::array<bool, kLargestSize + 1> made_{};
};

}  // namespace rendox
