// Cutting a segment to the pixel range (Liang and Barsky's parametric clip).
#include "draw/PixelSegment.h"

#include <algorithm>
#include <cmath>

namespace {

// Narrows [enter, leave] to the parameters at which p + t * d stays on the
// inner side of one boundary, q being how far inside p is. False when none do.
bool Narrow(double p, double q, double& enter, double& leave) {
    if (p == 0.0) return q >= 0.0;
    const double t = q / p;
    if (p < 0.0)
        enter = std::max(enter, t);
    else
        leave = std::min(leave, t);
    return enter <= leave;
}

double IntoRange(double value) { return std::clamp(value, -PixelRange, PixelRange); }

}  // namespace

bool ClipToPixelRange(PixelSegment& s) {
    if (!std::isfinite(s.x0) || !std::isfinite(s.y0) || !std::isfinite(s.x1) ||
        !std::isfinite(s.y1))
        return false;
    const double dx = s.x1 - s.x0;
    const double dy = s.y1 - s.y0;
    double enter = 0.0;
    double leave = 1.0;
    if (!Narrow(-dx, s.x0 + PixelRange, enter, leave) ||
        !Narrow(dx, PixelRange - s.x0, enter, leave) ||
        !Narrow(-dy, s.y0 + PixelRange, enter, leave) ||
        !Narrow(dy, PixelRange - s.y0, enter, leave))
        return false;
    // An end inside the range keeps its exact value; a moved one may fall
    // beyond the boundary by rounding and is put back on it.
    const PixelSegment original = s;
    if (leave < 1.0) {
        s.x1 = IntoRange(original.x0 + leave * dx);
        s.y1 = IntoRange(original.y0 + leave * dy);
    }
    if (enter > 0.0) {
        s.x0 = IntoRange(original.x0 + enter * dx);
        s.y0 = IntoRange(original.y0 + enter * dy);
    }
    return true;
}
