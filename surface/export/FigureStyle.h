// How a still picture is stroked: the width of its lines and the font of its
// labels, shared by every surface that writes one.
#pragma once

#include <QFont>

struct FigureStyle {
    qreal lineWidth = 1.0;  // window pixels
    QFont font = LabelFont();

    // The label font of written pictures: one family that has both Latin and
    // Chinese glyphs (fonts-wqy-microhei), so a label stays one run of text
    // in one font, and a size in pixels, so it scales with the picture on
    // every device, printers included.
    static QFont LabelFont();
};

// The dash rhythm of hidden lines, in line widths: 4 on, 3 off, like the
// window's dashed lines at a width of one pixel.
constexpr qreal DashOn = 4.0;
constexpr qreal DashOff = 3.0;
// The rhythm of centre lines, in line widths: a long dash, a gap, a dot, a
// gap, as drafting draws the axes of round solids.
constexpr qreal CentreDash = 12.0;
constexpr qreal CentreGap = 3.0;
constexpr qreal CentreDot = 1.5;
