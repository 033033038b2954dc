// The point on a round solid's circle.
#include "shapes/PointOnCircle.h"

#include <cmath>

#include "view/ExactProjection.h"

Point3D PointOnCircle::ComputePosition() {
    if (!solid) return SentinelPosition();
    const roundsolid::Built built = solid->Build();
    if (built.failure != roundsolid::Failure::None) return SentinelPosition();
    // The angle is applied on the circle in world coordinates, before projection, so a shearing
    // view cannot alter it.
    const planemath::Vec p = WorldToView(solid->BaseCircle(built.body).At(angle));
    const Point3D view(float(p.x), float(p.y), float(p.z), 1.0f);
    // Tested after narrowing, since a finite double such as 1e39 becomes infinite as a float.
    if (!std::isfinite(view.x) || !std::isfinite(view.y) || !std::isfinite(view.z))
        return SentinelPosition();
    return view;
}
