// The segment: its geometry, hidden intervals, drawing, picking and rotation.
#include "shapes/CLine.h"

#include <cmath>

#include "draw/DC.h"
#include "shapes/Face.h"
#include "shapes/PointNormal.h"

void CLine::SetEnds(PointPtr first, PointPtr second) {
    a = std::move(first);
    b = std::move(second);
}

Point3D CLine::Direction() const {
    if (!a || !b) return Point3D(0.0f, 0.0f, 0.0f, 0.0f);
    return b->GetPosition() - a->GetPosition();
}

bool CLine::SameEdge(const CLine& other) const {
    if (a && b && other.a && other.b)
        return (a == other.a && b == other.b) || (a == other.b && b == other.a);
    if (face1 && face2 && other.face1 && other.face2)
        return (face1 == other.face1 && face2 == other.face2) ||
               (face1 == other.face2 && face2 == other.face1);
    return false;
}

bool CLine::CanBeHidden() const {
    if (!a || !b) return false;
    // An edge between two back faces of a solid is hidden by the solid itself.
    if (face1 && face2 && face1->facing < 0.0f && face2->facing < 0.0f) return false;
    if (hidden.size() == 1 && hidden.front().lo == 0.0f && hidden.front().hi == 1.0f)
        return false;
    return true;
}

void CLine::HideInterval(float lo, float hi) {
    // An empty or undefined range hides nothing and must not break the sorted list.
    if (!(lo <= hi)) return;
    auto n = hidden.begin();
    while (n != hidden.end()) {
        if (lo < n->lo) {
            if (hi < n->lo) {
                hidden.insert(n, HiddenInterval{lo, hi});
                return;
            }
            if (hi <= n->hi) {
                n->lo = lo;
                return;
            }
            n = hidden.erase(n);  // the new range covers n
        } else if (lo > n->hi) {
            ++n;
        } else {
            if (hi <= n->hi) return;  // already covered
            lo = n->lo;
            n = hidden.erase(n);
        }
    }
    hidden.push_back(HiddenInterval{lo, hi});
}

void CLine::DrawDashed(DC& dc, int selectionColour) {
    if (!visible || !a || !b) return;
    const Point3D pa = a->GetPosition();
    const Point3D pb = b->GetPosition();
    const int c = selected ? selectionColour : colour;
    dc.MoveTo(pa.x, pa.y, pa.z);
    dc.DashTo(pb.x, pb.y, pb.z, c);
}

void CLine::Update() {
    if (!a || !b) return;
    boxMin = Point3D(999999.0f, 999999.0f, 999999.0f);
    boxMax = Point3D(-999999.0f, -999999.0f, -999999.0f);
    for (const Point3D& p : {a->GetPosition(), b->GetPosition()}) {
        boxMin.x = std::fmin(boxMin.x, p.x);
        boxMin.y = std::fmin(boxMin.y, p.y);
        boxMin.z = std::fmin(boxMin.z, p.z);
        boxMax.x = std::fmax(boxMax.x, p.x);
        boxMax.y = std::fmax(boxMax.y, p.y);
        boxMax.z = std::fmax(boxMax.z, p.z);
    }
}

void CLine::ResetHidden() {
    if (!visible) return;
    hidden.clear();
    Update();
}

int CLine::OccludeBy(Shape& occluder) {
    if (!visible) return 0;
    const Point3D& o0 = occluder.boundsMin;
    const Point3D& o1 = occluder.boundsMax;
    // Boxes that only touch do not overlap. There is deliberately no test of
    // the occluder's near side: one wholly in front still qualifies.
    if (!(o1.x > boxMin.x && o1.y > boxMin.y && o1.z > boxMin.z && o0.y < boxMax.y &&
          o0.z < boxMax.z))
        return 0;
    if (!CanBeHidden()) return 0;
    return occluder.OccludeLine(*this);
}

void CLine::Draw(DC& dc, int selectionColour) {
    if (!visible || !a || !b) return;
    const int c = selected ? selectionColour : colour;
    const Point3D pa = a->GetPosition();
    const Point3D pb = b->GetPosition();
    dc.MoveTo(pa.x, pa.y, pa.z);
    if (!CanBeHidden()) {
        dc.DashTo(pb.x, pb.y, pb.z, c);
        return;
    }
    const Point3D d = pb - pa;
    for (const HiddenInterval& h : hidden) {
        const Point3D lo = pa + h.lo * d;
        const Point3D hi = pa + h.hi * d;
        dc.LineTo(lo.x, lo.y, lo.z, c);
        dc.DashTo(hi.x, hi.y, hi.z, c);
    }
    dc.LineTo(pb.x, pb.y, pb.z, c);
}

int CLine::HitTest(Point3D p, int selectionType) {
    if (!visible) return 0;
    pickedPart.reset();
    if (selectionType <= 0 || !a || !b) return 0;
    if (selectionType == 1) {
        for (const PointPtr& end : {a, b}) {
            if (end->HitTest(p, 1)) {
                pickedPart = end;
                return 1;
            }
        }
        return 0;
    }
    // Everything on the screen plane: depth (x) is left out.
    const Point3D pa = a->GetPosition();
    const Point3D pb = b->GetPosition();
    const float dy = pb.y - pa.y, dz = pb.z - pa.z;
    const float length = std::sqrt(dy * dy + dz * dz);
    // A segment seen end-on (or with coinciding ends) has no body to hit.
    if (!(length > 0.0f)) return 0;
    const float uy = dy / length, uz = dz / length;
    const float vy = p.y - pa.y, vz = p.z - pa.z;
    const float s = vy * uy + vz * uz;
    if (s < 0.0f) return 0;
    const float fy = s * uy, fz = s * uz;
    const float ey = vy - fy, ez = vz - fz;
    if (ey * ey + ez * ez >= 0.001f) return 0;
    if ((p.y - pb.y) * uy + (p.z - pb.z) * uz > 0.0f) return 0;  // beyond B
    pickParameter = std::sqrt(fy * fy + fz * fz) / length;
    selected = true;
    return 2;
}

void CLine::SetFromCoordinates(const Point3D* points, int count) {
    if (!points || count < 2) return;
    a = PointPtr(new PointNormal(points[0].x, points[0].y, points[0].z, points[0].w));
    b = PointPtr(new PointNormal(points[1].x, points[1].y, points[1].z, points[1].w));
}

int CLine::RotateAbout(CLine& axis, int angleTenths) {
    // Each end turns only if it is a free point; dependent ends follow their parents.
    if (a) a->RotateAbout(axis, angleTenths);
    if (b) b->RotateAbout(axis, angleTenths);
    return 1;
}
