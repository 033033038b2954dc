// Double-precision view mappings.
#include "view/ExactProjection.h"

#include "view/ViewState.h"

// Maps positions and differences between world, view and pixels in double, always with the
// matrices, origin and unit that View() holds at the moment of the call, so results go stale after
// a view change.
planemath::Vec WorldToView(const planemath::Vec& world) {
    const auto& m = View().viewMatrix.m;
    return {m[0][0] * world.x + m[0][1] * world.y + m[0][2] * world.z,
            m[1][0] * world.x + m[1][1] * world.y + m[1][2] * world.z,
            m[2][0] * world.x + m[2][1] * world.y + m[2][2] * world.z, world.w};
}

planemath::Vec TowardViewer() {
    const auto& m = View().inverseMatrix.m;
    // The first column of the inverse is where the view's x axis lands in the world.
    const planemath::Vec w{m[0][0], m[1][0], m[2][0], 0.0};
    const double length = planemath::Length3(w);
    // The column need not have length 1: the oblique view gives (1, k, k), about 1.118 long. A
    // zero column falls back to world x.
    return length > 0.0 ? (1.0 / length) * w : planemath::Vec{1.0, 0.0, 0.0, 0.0};
}

PixelPoint ToPixels(const planemath::Vec& view) {
    const ViewState& v = View();
    return {double(v.originX) + double(v.unitX) * view.y,
            double(v.originY) - double(v.unitY) * view.z};
}

PixelPoint ToPixelStep(const planemath::Vec& viewStep) {
    const ViewState& v = View();
    // A difference has no place, so the origin drops out.
    return {double(v.unitX) * viewStep.y, -double(v.unitY) * viewStep.z};
}
