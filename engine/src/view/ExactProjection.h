// The view's mappings in double precision for figures worked out in world
// coordinates (the round solids): world to view, the direction toward the
// viewer, and view to surface pixels before they are rounded.
#pragma once

#include "shapes/PlaneMath.h"

struct PixelPoint {
    double x;
    double y;
};

// The view position of a world position, through the view matrix in double.
planemath::Vec WorldToView(const planemath::Vec& world);
// The world direction of the view's depth axis (toward the viewer), of unit length.
planemath::Vec TowardViewer();
// Where a view position lands on the surface, in pixels (x right, y down).
PixelPoint ToPixels(const planemath::Vec& view);
// A view difference as a pixel difference.
PixelPoint ToPixelStep(const planemath::Vec& viewStep);
