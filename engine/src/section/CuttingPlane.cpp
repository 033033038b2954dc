/*
 * Sets up a plane from three points and tells on which side of it a position lies and where a
 * segment crosses it. Through sets valid only after its checks pass, so a rejected triple leaves
 * the plane invalid. Crossing decides by Side, so both use the same tolerance for lying on the
 * plane.
 */
#include "section/CuttingPlane.h"

#include <algorithm>
#include <cmath>

using planemath::Cross3;
using planemath::Dot3;
using planemath::Length3;
using planemath::ToVec;
using planemath::Vec;

namespace {

// Float positions are good to about 6e-8 of their size; a distance below this
// share of the coordinates' size is rounding, not a side.
constexpr double onPlaneShare = 1e-6;
// Three points whose spanning sides make a smaller sine lie on one line.
constexpr double collinearSine = 1e-6;

double SizeOf(const Vec& v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

}  // namespace

bool HasAnswer(const PointPtr& point) {
    if (!point) return false;
    const Point3D p = point->GetPosition();
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    const Point3D s = SentinelPosition();
    return !(p.x == s.x && p.y == s.y && p.z == s.z);
}

CuttingPlane::CuttingPlane(const PointPtr& first, const PointPtr& second, const PointPtr& third) {
    if (!HasAnswer(first) || !HasAnswer(second) || !HasAnswer(third)) return;
    Through(ToVec(first->GetPosition()), ToVec(second->GetPosition()), ToVec(third->GetPosition()));
}

CuttingPlane::CuttingPlane(const Vec& first, const Vec& second, const Vec& third) {
    Through(first, second, third);
}

void CuttingPlane::Through(const Vec& first, const Vec& second, const Vec& third) {
    origin = first;
    const Vec u = second - origin;
    const Vec v = third - origin;
    // Swapping second and third reverses the normal, and with it the sign of Side.
    const Vec n = Cross3(u, v);
    const double length = Length3(n);
    const double sides = Length3(u) * Length3(v);
    // length / sides is the sine of the angle at the first point: sides 2 and 3 at a right angle
    // give 6 / 6 = 1 and pass. Coinciding points fail one of the two tests, and the negated
    // comparisons reject NaN as well.
    if (!(sides > 0.0) || !(length > collinearSine * sides)) return;
    unitNormal = (1.0 / length) * n;
    originSize = SizeOf(origin);
    valid = true;
}

double CuttingPlane::Side(const Point3D& p) const {
    const Vec q = ToVec(p);
    const double distance = Dot3(unitNormal, q - origin);
    // The tolerance follows the larger of the two sizes: 1e-6 up to size 1, 5e-4 at size 500.
    // Returning exactly 0.0 within it lets callers compare with zero directly.
    const double tolerance = onPlaneShare * std::max({1.0, originSize, SizeOf(q)});
    return std::fabs(distance) <= tolerance ? 0.0 : distance;
}

std::optional<Point3D> CuttingPlane::Crossing(const Point3D& p, const Point3D& q) const {
    if (!valid) return std::nullopt;
    const double sp = Side(p);
    const double sq = Side(q);
    if (sp == 0.0 && sq == 0.0) return std::nullopt;
    if (sp == 0.0) return p;
    if (sq == 0.0) return q;
    if ((sp > 0.0) == (sq > 0.0)) return std::nullopt;
    // The signs differ here, so the divisor is not zero: sp = 3 and sq = -1 give t = 0.75, three
    // quarters of the way from p to q.
    const double t = sp / (sp - sq);
    const Vec a = ToVec(p);
    const Vec at = a + t * (ToVec(q) - a);
    return Point3D(float(at.x), float(at.y), float(at.z), 1.0f);
}

// Fewer than three points never enter the loop and give false.
bool SpansArea(const std::vector<PointPtr>& points) {
    for (std::size_t i = 2; i < points.size(); ++i)
        if (CuttingPlane(points[0], points[1], points[i]).Valid()) return true;
    return false;
}
