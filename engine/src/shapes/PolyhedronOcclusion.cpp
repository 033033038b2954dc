// The convex solid as an occluder: which parameter range of a segment lies behind it.
//
// A point of the segment is hidden when its ray toward the viewer, the point
// plus u*(1, 0, 0) for u >= 0, passes through the solid. Those points form one
// interval of the segment. Its ends are among: the segment's ends, the points
// where the segment pierces a face inside the solid, and the points whose rays
// graze an edge of the solid; every such candidate widens [tmin, tmax].
//
// Segments very often lie on the solid's surface (its own edges, segments
// between its vertices, axes along its edges), so every sign test carries a
// tolerance consistent with the plane tests (1e-4 as a distance); exact
// arithmetic is what those tolerances stand in for. A segment lying in a front
// face is visible even where it also lies in a back face (along a silhouette edge).
//
// Faces are judged by the planes and edge planes that ComputePlane left.
// Nothing but the segment is written, so one solid can hide segments on
// several threads.
#include <algorithm>
#include <boost/container/small_vector.hpp>
#include <cmath>
#include <vector>

#include "shapes/PlaneMath.h"
#include "shapes/Polyhedron.h"

using planemath::Dot4;
using planemath::ToVec;
using planemath::Vec;

namespace {

constexpr std::size_t noFace = std::size_t(-1);

// One face's plane and its values for the segment under test.
struct FacePlane {
    Face* face;
    Vec plane;
    double normalLength;
    double onPlane;  // the plane tolerance in plane-value units
    double s;        // value at A
    double sB;       // value at B
    double k;        // change along B - A
    double a;        // x of the normal: how the value changes toward the viewer
};

FacePlane PlaneOf(Face& face) {
    const double n = planemath::NormalLength(face.plane);
    return {&face, ToVec(face.plane), n, planemath::onPlaneDistance * n, 0.0, 0.0,
            0.0,   face.plane.x};
}

using FacePlanes = boost::container::small_vector<FacePlane, 16>;

// On or behind every face but the two skipped, within the plane tolerance.
bool Inside(const FacePlanes& planes, std::size_t skip1, std::size_t skip2, const Vec& q) {
    for (std::size_t i = 0; i < planes.size(); ++i)
        if (i != skip1 && i != skip2 && Dot4(planes[i].plane, q) > planes[i].onPlane) return false;
    return true;
}

}  // namespace

bool Polyhedron::IsInside(const Face* skip1, const Face* skip2, Point3D p, Point3D d, float t,
                          float u) {
    const Vec q = ToVec(p) + double(t) * ToVec(d) + Vec{double(u), 0.0, 0.0, 0.0};
    for (const FacePtr& f : faces) {
        if (f.get() == skip1 || f.get() == skip2) continue;
        if (Dot4(ToVec(f->plane), q) > PlaneOf(*f).onPlane) return false;
    }
    return true;
}

int Polyhedron::OccludeLine(CLine& line) {
    if (!visible || !line.visible || !line.a || !line.b) return 0;
    const Point3D pa = line.a->GetPosition();
    const Point3D pb = line.b->GetPosition();
    const Vec A = ToVec(pa), B = ToVec(pb), d = B - A;
    const Vec X{1.0, 0.0, 0.0, 0.0};
    const double length = planemath::Length3(d);
    const double tTolerance = length > 0.0 ? planemath::onPlaneDistance / length : 0.0;
    const auto hide = [&line](double lo, double hi) {
        line.HideInterval(float(lo), float(hi));
        return 1;
    };

    FacePlanes planes;
    for (const FacePtr& f : faces) {
        FacePlane fp = PlaneOf(*f);
        fp.s = Dot4(fp.plane, A);
        fp.sB = Dot4(fp.plane, B);
        fp.k = fp.sB - fp.s;
        planes.push_back(fp);
    }

    // The segment lies in a face: visible in a front face, else hidden in a back face.
    bool inBackFace = false;
    for (const FacePlane& fp : planes) {
        if (!(std::fabs(fp.s) < fp.onPlane && std::fabs(fp.sB) < fp.onPlane)) continue;
        if (!fp.face->Contains(pa) || !fp.face->Contains(pb)) continue;
        const double edgeOn = planemath::parallelCosine * fp.normalLength;
        if (fp.face->facing > edgeOn) return 0;
        if (fp.face->facing < -edgeOn) inBackFace = true;
    }
    if (inBackFace) return hide(0.0, 1.0);

    // Wholly on or in front of a face that does not face away: no ray enters the
    // solid. Faces are taken in order, and the first such face decides unless
    // both ends were found hidden at a face before it.
    const auto wholeInFront = [](const FacePlane& f) {
        return f.s >= -f.onPlane && f.sB >= -f.onPlane &&
               f.a >= -planemath::parallelCosine * f.normalLength;
    };
    const std::size_t inFrontOf =
        std::size_t(std::find_if(planes.begin(), planes.end(), wholeInFront) - planes.begin());

    // An end is hidden where its ray meets a face's plane inside the solid:
    // at u_i = -s_i / a_i for some face i before `inFrontOf`, on or behind every
    // other face within the plane tolerance. Each face j bounds the u at which
    // the ray is on or behind it from one side (from above where a_j > 0), so
    // the bounds are gathered once and every u_i is checked against them; face
    // i's own bound always holds at u_i.
    const auto endHidden = [&](double FacePlane::*value) {
        double lo = -planemath::onPlaneDistance, hi = HUGE_VAL;
        for (const FacePlane& f : planes) {
            const double room = f.onPlane - f.*value;
            if (f.a > 0.0)
                hi = std::min(hi, room / f.a);
            else if (f.a < 0.0)
                lo = std::max(lo, room / f.a);
            else if (room < 0.0)
                return false;
        }
        for (std::size_t i = 0; i < inFrontOf; ++i) {
            const FacePlane& f = planes[i];
            if (!(std::fabs(f.a) > planemath::parallelCosine * f.normalLength)) continue;
            const double u = -(f.*value) / f.a;
            if (u >= lo && u <= hi) return true;
        }
        return false;
    };
    const bool startHidden = endHidden(&FacePlane::s);
    const bool endIsHidden = endHidden(&FacePlane::sB);
    if (startHidden && endIsHidden) return hide(0.0, 1.0);
    if (inFrontOf < planes.size()) return 0;

    // Candidates for the ends of the hidden range: where the segment pierces a
    // face, and where its ray grazes the edge line of two faces. Each counts
    // only if that point lies on the solid; one inside [tmin, tmax] cannot
    // widen it, so its test is skipped.
    double tmin = startHidden ? 0.0 : 1.0;
    double tmax = endIsHidden ? 1.0 : 0.0;
    const auto widen = [&](double t, std::size_t i, std::size_t j, const Vec& point) {
        if ((t < tmin || t > tmax) && Inside(planes, i, j, point)) {
            tmin = std::min(tmin, t);
            tmax = std::max(tmax, t);
        }
    };
    const auto onSegment = [&](double t) { return t >= -tTolerance && t <= 1.0 + tTolerance; };
    const bool mayPierce = line.boxMax.x > boundsMin.x;
    for (std::size_t i = 0; i < planes.size(); ++i) {
        const FacePlane& fi = planes[i];
        if (mayPierce && std::fabs(fi.k) > fi.onPlane) {
            const double t = -fi.s / fi.k;
            const double tc = std::clamp(t, 0.0, 1.0);
            if (onSegment(t)) widen(tc, i, noFace, A + tc * d);
        }
        for (std::size_t j = i + 1; j < planes.size(); ++j) {
            const FacePlane& fj = planes[j];
            const double det = fj.a * fi.k - fj.k * fi.a;
            if (!(std::fabs(det) >
                  planemath::parallelCosine * fi.normalLength * fj.normalLength * length))
                continue;
            const double t = -(fj.a * fi.s - fj.s * fi.a) / det;
            const double u = -(fj.s * fi.k - fj.k * fi.s) / det;
            if (u < -planemath::onPlaneDistance || !onSegment(t)) continue;
            const double tc = std::clamp(t, 0.0, 1.0);
            widen(tc, i, j, A + tc * d + u * X);
        }
    }
    return tmax > tmin ? hide(tmin, tmax) : 0;
}
