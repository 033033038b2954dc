// Stamps of small circles, taken from QPainter and copied into memory.
#include "MarkerStamps.h"

#include <QBrush>
#include <QImage>
#include <QPen>
#include <algorithm>

namespace rendox {

namespace {

// Around the QRect in the image a stamp is taken from, so that a pixel the
// painter might set just outside it is still seen.
constexpr int kMargin = 2;

// Pixel values of the stamp's image: the background is one the painter never
// writes (its top byte is 0, the painter's always 0xFF); the pen is black.
constexpr std::uint32_t kUntouched = 0x00123456u;
constexpr std::uint32_t kOutline = 0xFF000000u;

}  // namespace

void SetEllipseStyle(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(QBrush(Qt::white));
}

MarkerStamps::Stamp MarkerStamps::MakeStamp(int size) {
    const int side = size + 1 + 2 * kMargin;
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        std::fill(row, row + side, kUntouched);
    }
    QPainter painter(&image);
    SetEllipseStyle(painter);
    painter.setPen(QPen(QColor::fromRgba(kOutline), 1));
    painter.drawEllipse(QRect(kMargin, kMargin, size, size));
    painter.end();

    Stamp stamp;
    for (int y = 0; y < side; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        for (int x = 0; x < side;) {
            const std::uint32_t value = row[x];
            int end = x + 1;
            while (end < side && row[end] == value) ++end;
            if (value != kUntouched)
                stamp.push_back(
                    {y - kMargin, x - kMargin, end - 1 - kMargin, value == kOutline, value});
            x = end;
        }
    }
    return stamp;
}

void MarkerStamps::Write(int left, int top, int size, std::uint32_t outline, unsigned char* pixels,
                         int pitch, int width, int height) {
    // Wholly outside (with the margin the stamp was taken with): nothing to do.
    const std::int64_t x = left, y = top;
    if (x - kMargin >= width || y - kMargin >= height || x + size + kMargin < 0 ||
        y + size + kMargin < 0)
        return;
    if (!made_[size]) {
        stamps_[size] = MakeStamp(size);
        made_[size] = true;
    }
    for (const Run& run : stamps_[size]) {
        const std::int64_t row = y + run.dy;
        if (row < 0 || row >= height) continue;
        const std::int64_t from = std::max<std::int64_t>(x + run.dx0, 0);
        const std::int64_t to = std::min<std::int64_t>(x + run.dx1, width - 1);
        if (from > to) continue;
        auto* line = reinterpret_cast<std::uint32_t*>(pixels + row * pitch);
        std::fill(line + from, line + to + 1, run.outline ? outline : run.fill);
    }
}

}  // namespace rendox
