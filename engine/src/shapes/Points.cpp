// Positions of the dependent point kinds, worked out from their parents; a
// missing parent or a construction without an answer gives the sentinel
// position, and no NaN or infinity ever leaves these functions.
#include "shapes/Points.h"

#include <cmath>

#include "shapes/CLine.h"
#include "shapes/Face.h"
#include "view/WorldPositions.h"

namespace {

bool IsFinite(const Point3D& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && std::isfinite(p.w);
}

// Long chains of far-away parents can overflow; such a point is as undefined
// as one without an answer.
Point3D Checked(const Point3D& p) { return IsFinite(p) ? p : SentinelPosition(); }

// First end point A and direction B - A of a segment; false when the segment
// or one of its end points is missing.
bool LineOf(const boost::shared_ptr<CLine>& line, Point3D& start, Point3D& direction) {
    if (!line || !line->a || !line->b) return false;
    start = line->a->GetPosition();
    direction = line->b->GetPosition() - start;
    return true;
}

// The determinant of the columns c0, c1, c2 over x, y, z.
float Det3(const Point3D& c0, const Point3D& c1, const Point3D& c2) {
    return c0.x * (c1.y * c2.z - c1.z * c2.y) - c1.x * (c0.y * c2.z - c0.z * c2.y) +
           c2.x * (c0.y * c1.z - c0.z * c1.y);
}

}  // namespace

Point3D PointOL::ComputePosition() {
    Point3D start, d;
    if (!LineOf(line, start, d)) return SentinelPosition();
    return Checked(start + t * d);
}

Point3D PointLL::ComputePosition() {
    Point3D a1, d1, a2, d2;
    if (!LineOf(line1, a1, d1) || !LineOf(line2, a2, d2)) return SentinelPosition();
    const Point3D r = a2 - a1;
    const Point3D minusD2 = -d2;
    const Point3D n = Cross(d1, minusD2);
    // The unit vector of the axis along which the common normal is largest;
    // the gap between the lines is measured along it.
    const float nx = std::fabs(n.x), ny = std::fabs(n.y), nz = std::fabs(n.z);
    Point3D e(0.0f, 0.0f, 0.0f, 0.0f);
    if (nx >= ny && nx >= nz)
        e.x = 1.0f;
    else if (ny >= nx && ny >= nz)
        e.y = 1.0f;
    else
        e.z = 1.0f;
    // t1*d1 + s*e + u*(-d2) = r by Cramer's rule; u is not needed.
    const float det = Det3(d1, e, minusD2);
    if (!(std::fabs(det) >= 1e-6f)) return SentinelPosition();
    const float t1 = Det3(r, e, minusD2) / det;
    const float s = Det3(d1, r, minusD2) / det;
    if (!(std::fabs(s) <= 1e-5f)) return SentinelPosition();
    return Checked(a1 + t1 * d1);
}

Point3D PointLF::ComputePosition() {
    Point3D start, d;
    if (!face || !LineOf(line, start, d)) return SentinelPosition();
    const Point3D& plane = face->plane;
    const float denom = -Dot(plane, d);
    // A line parallel to the plane (or a face without a plane) meets it nowhere.
    if (!(std::fabs(denom) >= 1e-5f)) return SentinelPosition();
    const float t = Dot(plane, start) / denom;
    return Checked(start + t * d);
}

Point3D ConPointMore::ComputePosition() {
    Point3D sum(0.0f, 0.0f, 0.0f, 0.0f);
    float n = 0.0f;
    for (const PointPtr& p : points) {
        if (!p) continue;
        sum = sum + p->GetPosition();
        n += 1.0f;
    }
    if (n <= 0.5f) return sum;
    return Checked((1.0f / n) * sum);
}

void ConPointMore::Refresh() {}

Point3D PointNP::ComputePosition() {
    Point3D sum(0.0f, 0.0f, 0.0f, 0.0f);
    for (const Pair& pair : pairs) {
        if (!pair.point) return SentinelPosition();
        sum = sum + pair.weight * pair.point->GetPosition();
    }
    // The weights sum to sum.w; with no weight to divide by the point is undefined.
    const float w = sum.w;
    if (w == 0.0f) return SentinelPosition();
    return Checked(Point3D(sum.x / w, sum.y / w, sum.z / w, 1.0f));
}

Point3D PointPNV::ComputePosition() {
    if (!base) return SentinelPosition();
    Point3D result = base->GetPosition();
    for (const Pair& pair : pairs) {
        Point3D start, d;
        if (!LineOf(pair.line, start, d)) return SentinelPosition();
        result = result + pair.factor * d;
    }
    return Checked(result);
}

Point3D PointPVV::ComputePosition() {
    Point3D start1, d1, start2, d2;
    if (!base || !LineOf(line1, start1, d1) || !LineOf(line2, start2, d2))
        return SentinelPosition();
    // The cross product is taken of the world directions: a view that shears
    // (the oblique view) keeps lines and ratios but not right angles or
    // lengths, so a product of view directions would change with the view.
    const Vector3d normal = Cross(ViewToWorld(d1), ViewToWorld(d2));
    return Checked(base->GetPosition() + ViewPositionOf(normal, 0.0f));
}
