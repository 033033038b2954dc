// Comparison of a presented frame with its reference picture.
#include "ReferenceImage.h"

#include <QColor>
#include <QImage>
#include <QString>

namespace {

// Copies the surface's front pixels into an image and compares it with the stored PNG of the given
// name, pixel by pixel. A missing frame, a missing reference, a different size and different
// pixels are checked in that order, each with its own failure; all but the first also save the
// frame.
QString PathOf(const std::string& name, const char* suffix) {
    return QString("%1/game/references/%2%3").arg(QUORIX_TEST_DATA, name.c_str(), suffix);
}

}  // namespace

::testing::AssertionResult MatchesReference(const IRendox& surface, const std::string& name) {
    int width = 0, height = 0, pitch = 0;
    const unsigned char* bits = surface.FrontPixels(width, height, pitch);
    if (!bits) return ::testing::AssertionFailure() << "no frame was presented";
    // This QImage constructor only wraps the surface's memory; copy() gives the image pixels of
    // its own.
    const QImage actual = QImage(bits, width, height, pitch, QImage::Format_RGB32).copy();

    const QImage reference = QImage(PathOf(name, ".png")).convertToFormat(QImage::Format_RGB32);
    if (reference.isNull()) {
        actual.save(PathOf(name, ".out.png"));
        return ::testing::AssertionFailure()
               << "no reference " << PathOf(name, ".png").toStdString() << "; wrote the frame as "
               << PathOf(name, ".out.png").toStdString();
    }
    // The loop below reads both images at the same coordinates, so their sizes must agree first.
    if (reference.size() != actual.size()) {
        actual.save(PathOf(name, ".out.png"));
        return ::testing::AssertionFailure() << "frame is " << width << "x" << height
                                             << ", reference " << reference.width() << "x"
                                             << reference.height();
    }

    // Differing pixels in red over a faded copy of the reference.
    QImage diff(actual.size(), QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The mask drops the top byte, leaving only red, green and blue to compare.
            const QRgb want = reference.pixel(x, y) & 0xFFFFFFu;
            const QRgb got = actual.pixel(x, y) & 0xFFFFFFu;
            if (want != got) {
                ++differing;
                diff.setPixel(x, y, qRgb(255, 0, 0));
            } else {
                // Maps black to 192 and white to 255, so matching pixels stay pale and never look
                // red.
                const int grey = 192 + qGray(want) / 4;
                diff.setPixel(x, y, qRgb(grey, grey, grey));
            }
        }
    }
    if (differing == 0) return ::testing::AssertionSuccess();
    actual.save(PathOf(name, ".out.png"));
    diff.save(PathOf(name, ".diff.png"));
    return ::testing::AssertionFailure() << differing << " pixels differ from "
                                         << PathOf(name, ".png").toStdString();
}
