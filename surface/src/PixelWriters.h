// The eight pixel writers of the line writer: one per depth (8, 16, 24, 32
// bits) and style (solid, dashed), made from one template per pixel size.
//
// A writer steps a clipped segment with Bresenham's integer algorithm and
// writes the raw colour value into each pixel it visits (dashed: 4 written,
// 3 skipped, restarting at the first end point). It addresses pixels by byte
// offset steps only: +-bytes-per-pixel in x, +-pitch in y, no per-pixel
// multiplication. Internal to the surface library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace rendox {

// Writes the low Bytes bytes of a colour value, little-endian.
template <int Bytes>
struct PixelPut;

template <>
struct PixelPut<1> {
    explicit PixelPut(std::uint32_t c) : v(static_cast<std::uint8_t>(c)) {}
    void operator()(unsigned char* p) const { *p = v; }
    std::uint8_t v;
};

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
template <>
struct PixelPut<2> {
    explicit PixelPut(std::uint32_t c) : v(static_cast<std::uint16_t>(c)) {}
    void operator()(unsigned char* p) const { std::memcpy(p, &v, 2); }
    std::uint16_t v;
};

template <>
struct PixelPut<4> {
    explicit PixelPut(std::uint32_t c) : v(c) {}
    void operator()(unsigned char* p) const { std::memcpy(p, &v, 4); }
    std::uint32_t v;
};
#else
template <>
struct PixelPut<2> {
    explicit PixelPut(std::uint32_t c)
        : b0(static_cast<std::uint8_t>(c)), b1(static_cast<std::uint8_t>(c >> 8)) {}
    void operator()(unsigned char* p) const {
        p[0] = b0;
        p[1] = b1;
    }
    std::uint8_t b0, b1;
};

template <>
struct PixelPut<4> {
    explicit PixelPut(std::uint32_t c)
        : b0(static_cast<std::uint8_t>(c)), b1(static_cast<std::uint8_t>(c >> 8)),
          b2(static_cast<std::uint8_t>(c >> 16)), b3(static_cast<std::uint8_t>(c >> 24)) {}
    void operator()(unsigned char* p) const {
        p[0] = b0;
        p[1] = b1;
        p[2] = b2;
        p[3] = b3;
    }
    std::uint8_t b0, b1, b2, b3;
};
#endif

template <>
struct PixelPut<3> {
    explicit PixelPut(std::uint32_t c)
        : b0(static_cast<std::uint8_t>(c)), b1(static_cast<std::uint8_t>(c >> 8)),
          b2(static_cast<std::uint8_t>(c >> 16)) {}
    void operator()(unsigned char* p) const {
        p[0] = b0;
        p[1] = b1;
        p[2] = b2;
    }
    std::uint8_t b0, b1, b2;
};

// One clipped segment: the first end point's byte offset and the stepping.
struct LineSteps {
    std::ptrdiff_t start;  // byte offset of (x0, y0)
    std::ptrdiff_t major;  // byte step along the major axis (+-bpp or +-pitch)
    std::ptrdiff_t minor;  // byte step along the minor axis
    std::int64_t count;    // pixels to visit: the major extent + 1
    std::int64_t dMajor;   // 2 * minor extent: added to d when the minor axis stays
    std::int64_t dMinor;   // 2 * minor extent - 2 * major extent: added when it steps
    std::int64_t d;        // initial decision value: 2 * minor extent - major extent
};

// Solid: every stepping position is written. At d >= 0 the minor axis steps.
template <int Bytes>
void WriteSolid(unsigned char* pixels, const LineSteps& s, std::uint32_t colour) {
    const PixelPut<Bytes> put(colour);
    std::ptrdiff_t at = s.start;
    std::int64_t d = s.d;
    if (s.dMajor == 0) {  // horizontal or vertical: the minor axis never steps
        for (std::int64_t n = s.count; n != 0; --n, at += s.major) put(pixels + at);
        return;
    }
    const std::ptrdiff_t major = s.major, minor = s.minor;
    const std::int64_t dMajor = s.dMajor, dMinor = s.dMinor;
    for (std::int64_t n = s.count; n != 0; --n) {
        put(pixels + at);
        if (d >= 0) {
            at += minor;
            d += dMinor;
        } else {
            d += dMajor;
        }
        at += major;
    }
}

// Dashed: a counter k starts at 1; at each position the pixel is written if
// k > 0, and then k = -3 if k > 3; k is incremented every position.
template <int Bytes>
void WriteDashed(unsigned char* pixels, const LineSteps& s, std::uint32_t colour) {
    const PixelPut<Bytes> put(colour);
    std::ptrdiff_t at = s.start;
    std::int64_t d = s.d;
    const std::ptrdiff_t major = s.major, minor = s.minor;
    const std::int64_t dMajor = s.dMajor, dMinor = s.dMinor;
    int k = 1;
    for (std::int64_t n = s.count; n != 0; --n) {
        if (k > 0) {
            put(pixels + at);
            if (k > 3) k = -3;
        }
        ++k;
        if (d >= 0) {
            at += minor;
            d += dMinor;
        } else {
            d += dMajor;
        }
        at += major;
    }
}

}  // namespace rendox
