// Evaluating, cutting and flattening cubic Bézier paths.
#include "CubicPath.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Cubic = std::array<QPointF, 4>;

Cubic Piece(const std::vector<double>& path, int k) {
    const double* p = path.data() + 6 * k;
    return {QPointF(p[0], p[1]), QPointF(p[2], p[3]), QPointF(p[4], p[5]), QPointF(p[6], p[7])};
}

QPointF At(const Cubic& c, double t) {
    const double s = 1.0 - t;
    return s * s * s * c[0] + 3 * s * s * t * c[1] + 3 * s * t * t * c[2] + t * t * t * c[3];
}

// De Casteljau's construction: the cubic over [0, t] and over [t, 1].
void Split(const Cubic& c, double t, Cubic& before, Cubic& after) {
    const QPointF ab = c[0] + t * (c[1] - c[0]), bc = c[1] + t * (c[2] - c[1]),
                  cd = c[2] + t * (c[3] - c[2]);
    const QPointF abc = ab + t * (bc - ab), bcd = bc + t * (cd - bc);
    const QPointF middle = abc + t * (bcd - abc);
    before = {c[0], ab, abc, middle};
    after = {middle, bcd, cd, c[3]};
}

// The cubic over [t0, t1] of its own parameter.
Cubic Part(const Cubic& c, double t0, double t1) {
    Cubic head, tail, part, rest;
    Split(c, t1, head, tail);
    if (t0 <= 0.0 || t1 <= 0.0) return head;
    Split(head, t0 / t1, rest, part);
    return part;
}

double DistanceToLine(const QPointF& p, const QPointF& a, const QPointF& b) {
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    const QPointF q = p - a;
    if (length == 0.0) return std::hypot(q.x(), q.y());
    return std::fabs(d.x() * q.y() - d.y() * q.x()) / length;
}

// Halves a piece until its control points lie within `tolerance` of its
// chord, which then follows the piece within that tolerance.
void Flatten(const Cubic& c, double tolerance, int depth, std::vector<QPointF>& chords) {
    const bool flat = DistanceToLine(c[1], c[0], c[3]) <= tolerance &&
                      DistanceToLine(c[2], c[0], c[3]) <= tolerance;
    if (flat || depth == 0) {
        chords.push_back(c[3]);
        return;
    }
    Cubic before, after;
    Split(c, 0.5, before, after);
    Flatten(before, tolerance, depth - 1, chords);
    Flatten(after, tolerance, depth - 1, chords);
}

// One coordinate of a piece, as its four control values.
using CubicCoordinate = std::array<double, 4>;

// Coordinate 0 (x) or 1 (y) of piece k of a path.
CubicCoordinate PieceCoordinate(const std::vector<double>& path, int k, int coordinate) {
    const double* p = path.data() + 6 * k + coordinate;
    return {p[0], p[2], p[4], p[6]};
}

double At(const CubicCoordinate& a, double t) {
    const double s = 1.0 - t;
    return s * s * s * a[0] + 3 * s * s * t * a[1] + 3 * s * t * t * a[2] + t * t * t * a[3];
}

// The parameters in (0, 1) where the coordinate turns back: the roots of its
// derivative, a quadratic in t, in increasing order.
std::vector<double> TurningPoints(const CubicCoordinate& a) {
    const double d0 = a[1] - a[0], d1 = a[2] - a[1], d2 = a[3] - a[2];
    const double qa = d0 - 2 * d1 + d2, qb = 2 * (d1 - d0), qc = d0;
    std::vector<double> roots;
    if (qa == 0.0) {
        if (qb != 0.0) roots.push_back(-qc / qb);
    } else {
        const double discriminant = qb * qb - 4 * qa * qc;
        if (discriminant >= 0.0) {
            // The root away from cancellation first, the other from their product.
            const double q = -0.5 * (qb + std::copysign(std::sqrt(discriminant), qb));
            if (q != 0.0) roots.push_back(qc / q);
            roots.push_back(q / qa);
        }
    }
    std::vector<double> inside;
    for (double t : roots)
        if (t > 0.0 && t < 1.0) inside.push_back(t);
    std::sort(inside.begin(), inside.end());
    return inside;
}

// Between two turning points the coordinate runs one way, so it passes the
// value at most once there; halving the stretch finds where.
void Crossings(const CubicCoordinate& a, double value, double offset, std::vector<double>& found) {
    std::vector<double> stretch = TurningPoints(a);
    stretch.insert(stretch.begin(), 0.0);
    stretch.push_back(1.0);
    const auto below = [&](double t) { return At(a, t) < value; };
    for (std::size_t i = 0; i + 1 < stretch.size(); ++i) {
        double lo = stretch[i], hi = stretch[i + 1];
        const bool startsBelow = below(lo);
        if (startsBelow == below(hi)) continue;
        for (int halving = 0; halving < 64; ++halving) {
            const double middle = 0.5 * (lo + hi);
            if (middle <= lo || middle >= hi) break;
            (below(middle) == startsBelow ? lo : hi) = middle;
        }
        found.push_back(offset + 0.5 * (lo + hi));
    }
}

// Deep enough for a piece across any page at a hundredth of a sub-pixel.
constexpr int MaxHalvings = 24;

}  // namespace

int CubicPieces(const std::vector<double>& path) {
    return path.size() < 8 ? 0 : int((path.size() - 2) / 6);
}

QPointF CubicPathAt(const std::vector<double>& path, double u) {
    const int pieces = CubicPieces(path);
    if (pieces == 0) return path.size() >= 2 ? QPointF(path[0], path[1]) : QPointF();
    const int k = std::clamp(int(std::floor(u)), 0, pieces - 1);
    return At(Piece(path, k), std::clamp(u - k, 0.0, 1.0));
}

std::vector<double> CubicSubPath(const std::vector<double>& path, double u0, double u1) {
    const int pieces = CubicPieces(path);
    std::vector<double> part;
    if (pieces == 0 || !(u0 < u1)) return part;
    const int first = std::clamp(int(std::floor(u0)), 0, pieces - 1);
    const int last = std::clamp(int(std::ceil(u1)) - 1, first, pieces - 1);
    for (int k = first; k <= last; ++k) {
        const Cubic c =
            Part(Piece(path, k), std::clamp(u0 - k, 0.0, 1.0), std::clamp(u1 - k, 0.0, 1.0));
        if (part.empty()) part = {c[0].x(), c[0].y()};
        for (int i = 1; i < 4; ++i) {
            part.push_back(c[i].x());
            part.push_back(c[i].y());
        }
    }
    return part;
}

std::vector<double> CubicPathCrossings(const std::vector<double>& path, int coordinate,
                                       double value) {
    std::vector<double> found;
    const int pieces = CubicPieces(path);
    for (int k = 0; k < pieces; ++k)
        Crossings(PieceCoordinate(path, k, coordinate), value, k, found);
    return found;
}

QRectF CubicPathBounds(const std::vector<double>& path) {
    const int pieces = CubicPieces(path);
    if (pieces == 0) return QRectF();
    double left = path[0], right = path[0], top = path[1], bottom = path[1];
    for (int k = 0; k < pieces; ++k) {
        const Cubic c = Piece(path, k);
        std::vector<double> extremes = {1.0};
        for (const int coordinate : {0, 1}) {
            const std::vector<double> turns = TurningPoints(PieceCoordinate(path, k, coordinate));
            extremes.insert(extremes.end(), turns.begin(), turns.end());
        }
        for (const double t : extremes) {
            const QPointF q = At(c, t);
            left = std::min(left, q.x());
            right = std::max(right, q.x());
            top = std::min(top, q.y());
            bottom = std::max(bottom, q.y());
        }
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

std::vector<QPointF> CubicPathChords(const std::vector<double>& path, double tolerance) {
    std::vector<QPointF> chords;
    const int pieces = CubicPieces(path);
    if (pieces == 0) return chords;
    chords.emplace_back(path[0], path[1]);
    for (int k = 0; k < pieces; ++k) Flatten(Piece(path, k), tolerance, MaxHalvings, chords);
    return chords;
}
