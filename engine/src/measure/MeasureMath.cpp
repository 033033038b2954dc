// Distances, angles, areas and volumes of world-coordinate figures.
#include "measure/MeasureMath.h"

#include <algorithm>
#include <cmath>

namespace measure {

using planemath::Cross3;
using planemath::Det3;
using planemath::Dot3;
using planemath::Length3;

namespace {

constexpr double degreesPerRadian = 180.0 / 3.14159265358979323846;

// The angle whose sine and cosine are in the ratio `across` : `along`, in degrees.
double Degrees(double across, double along) { return std::atan2(across, along) * degreesPerRadian; }

double Size(const Vec& p) { return std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)}); }

bool Close(const Vec& a, const Vec& b, double tolerance) { return Distance(a, b) <= tolerance; }

// The corner after corner i, the last one followed by the first.
const Vec& Next(const Polygon& polygon, std::size_t i) {
    // The remainder wraps the index: in a triangle, i = 2 gives corner 0. The polygon must have a
    // corner, or this divides by zero.
    return polygon.corners[(i + 1) % polygon.corners.size()];
}

}  // namespace

double ZeroLength(double coordinateSize) { return 1e-6 * coordinateSize; }

double CoordinateSize(std::initializer_list<Vec> points) {
    // Starting at 1 keeps the tolerance from shrinking to nothing for figures close to the origin.
    double size = 1.0;
    for (const Vec& p : points) size = std::max(size, Size(p));
    return size;
}

double CoordinateSize(const Polygon& polygon) {
    double size = 1.0;
    for (const Vec& p : polygon.corners) size = std::max(size, Size(p));
    return size;
}

double Distance(const Vec& a, const Vec& b) { return Length3(b - a); }

std::optional<double> LineAngle(const Vec& d1, const Vec& d2, double size) {
    const double zero = ZeroLength(size);
    // Written as a negated "greater than" so that a NaN length also gives an empty result.
    if (!(Length3(d1) > zero) || !(Length3(d2) > zero)) return std::nullopt;
    // The arctangent of both products stays accurate near 0 and 90 degrees and needs no clamping,
    // unlike an arccosine. Dropping the sign of the dot product folds directions 120 degrees apart
    // to 60.
    return Degrees(Length3(Cross3(d1, d2)), std::fabs(Dot3(d1, d2)));
}

std::optional<double> LinePlaneAngle(const Vec& d, const Vec& n, double size) {
    // A normal from Normal() has the length of a doubled triangle area, not of a distance, so it
    // is compared with 0 and not with the tolerance.
    if (!(Length3(d) > ZeroLength(size)) || !(Length3(n) > 0.0)) return std::nullopt;
    // The arguments are swapped against LineAngle because the angle to the plane is 90 degrees
    // less the angle to its normal: d parallel to n gives 90.
    return Degrees(std::fabs(Dot3(d, n)), Length3(Cross3(d, n)));
}

Vec Centre(const Polygon& polygon) {
    Vec sum;
    for (const Vec& p : polygon.corners) sum = sum + p;
    return polygon.corners.empty() ? sum : (1.0 / double(polygon.corners.size())) * sum;
}

std::optional<double> Area(const Polygon& polygon) {
    if (polygon.corners.size() < 3) return std::nullopt;
    const Vec c = Centre(polygon);
    double area = 0.0;
    // Triangle areas are added without sign, which is right only while the outline is star-shaped
    // around c. A unit square gives four triangles of 0.25, together 1.
    for (std::size_t i = 0; i < polygon.corners.size(); ++i)
        area += 0.5 * Length3(Cross3(polygon.corners[i] - c, Next(polygon, i) - c));
    return area;
}

std::optional<double> Perimeter(const Polygon& polygon) {
    if (polygon.corners.size() < 3) return std::nullopt;
    double length = 0.0;
    for (std::size_t i = 0; i < polygon.corners.size(); ++i)
        length += Distance(polygon.corners[i], Next(polygon, i));
    return length;
}

std::optional<Vec> Normal(const Polygon& polygon) {
    if (polygon.corners.size() < 3) return std::nullopt;
    const Vec c = Centre(polygon);
    Vec largest;
    for (std::size_t i = 0; i < polygon.corners.size(); ++i) {
        const Vec n = Cross3(polygon.corners[i] - c, Next(polygon, i) - c);
        // The largest triangle's direction suffers least from rounding, and slivers beside nearly
        // coincident corners are passed over.
        if (Length3(n) > Length3(largest)) largest = n;
    }
    const double size = CoordinateSize(polygon);
    // A cross product scales with length squared, so the limit does too: for size 10 it is 1e-5 *
    // 10 = 1e-4.
    if (!(Length3(largest) > ZeroLength(size) * size)) return std::nullopt;
    return largest;
}

std::optional<std::pair<Vec, Vec>> SharedSide(const Polygon& p1, const Polygon& p2) {
    if (p1.corners.size() < 2 || p2.corners.size() < 2) return std::nullopt;
    // Ten times the zero length, so a side longer than this also passes the length test in
    // HalfPlaneAngle. For size 5 it is 5e-5.
    const double tolerance = 10.0 * ZeroLength(std::max(CoordinateSize(p1), CoordinateSize(p2)));
    for (std::size_t i = 0; i < p1.corners.size(); ++i) {
        const Vec& a = p1.corners[i];
        const Vec& b = Next(p1, i);
        if (Close(a, b, tolerance)) continue;
        for (std::size_t j = 0; j < p2.corners.size(); ++j) {
            const Vec& c = p2.corners[j];
            const Vec& d = Next(p2, j);
            // Both directions are tried, since two faces may run along their common side in
            // opposite order.
            if ((Close(a, c, tolerance) && Close(b, d, tolerance)) ||
                (Close(a, d, tolerance) && Close(b, c, tolerance)))
                return std::make_pair(a, b);
        }
    }
    return std::nullopt;
}

std::optional<double> HalfPlaneAngle(const Polygon& p1, const Polygon& p2,
                                     const std::pair<Vec, Vec>& side) {
    const Vec& start = side.first;
    const Vec along = side.second - start;
    const double length = Length3(along);
    const double zero = ZeroLength(std::max(CoordinateSize(p1), CoordinateSize(p2)));
    if (!(length > zero)) return std::nullopt;
    const Vec u = (1.0 / length) * along;
    // From the side toward each centre, square to the side: each half-plane's direction.
    const auto inward = [&](const Polygon& p) {
        const Vec toCentre = Centre(p) - start;
        // Removing the part along u leaves the direction square to the side, so the centre's
        // position along the side does not affect the angle.
        return toCentre - Dot3(toCentre, u) * u;
    };
    const Vec w1 = inward(p1);
    const Vec w2 = inward(p2);
    if (!(Length3(w1) > zero) || !(Length3(w2) > zero)) return std::nullopt;
    // The dot product keeps its sign here, so obtuse angles survive: half-planes pointing in
    // opposite directions give 180, not 0.
    return Degrees(Length3(Cross3(w1, w2)), Dot3(w1, w2));
}

std::optional<double> PlaneAngle(const Polygon& p1, const Polygon& p2) {
    const std::optional<Vec> n1 = Normal(p1);
    const std::optional<Vec> n2 = Normal(p2);
    if (!n1 || !n2) return std::nullopt;
    // A normal's sign depends on the order of the corners, so it is dropped and the result stays
    // within 90 degrees.
    return Degrees(Length3(Cross3(*n1, *n2)), std::fabs(Dot3(*n1, *n2)));
}

std::optional<double> SurfaceArea(const std::vector<Polygon>& faces) {
    if (faces.empty()) return std::nullopt;
    double total = 0.0;
    for (const Polygon& face : faces) {
        const std::optional<double> area = Area(face);
        // One face without an area makes the total undefined, rather than silently too small.
        if (!area) return std::nullopt;
        total += *area;
    }
    return total;
}

std::optional<double> Volume(const std::vector<Polygon>& faces) {
    Vec sum;
    std::size_t count = 0;
    for (const Polygon& face : faces) {
        // A corner counts once for each face that has it. That shifts the average but keeps it
        // inside a convex solid, which is enough for Volume.
        for (const Vec& p : face.corners) sum = sum + p;
        count += face.corners.size();
    }
    if (count == 0) return std::nullopt;
    // A convex solid is the union of the pyramids from an inner point over the
    // triangles from each face's centre to its sides.
    const Vec inner = (1.0 / double(count)) * sum;
    double volume = 0.0;
    for (const Polygon& face : faces) {
        const Vec c = Centre(face) - inner;
        // The determinant is six times a tetrahedron's volume. Its size is taken, so corner order
        // does not matter, but the solid must be convex. A cube of side 2 has 24 tetrahedra with
        // determinant 2, so 24 * 2 / 6 = 8.
        for (std::size_t i = 0; i < face.corners.size(); ++i)
            volume += std::fabs(Det3(face.corners[i] - inner, Next(face, i) - inner, c)) / 6.0;
    }
    return volume;
}

}  // namespace measure
