// Nets of a convex solid or a round solid, and their opening.
#include <algorithm>
#include <boost/make_shared.hpp>
#include <cmath>

#include "change/ChangeCounters.h"
#include "net/RoundNet.h"
#include "net/SolidNet.h"
#include "scene/Container.h"
#include "view/ViewState.h"

namespace {

// How nearly the face's outward normal points down the world's z axis: the
// z of its unit normal in world coordinates (smaller is lower).
double WorldUpness(const Face& face, const Polyhedron& solid) {
    // Takes each edge's first end, so the ring has the face's corners in the order its edges are
    // listed.
    std::vector<Point3D> ring;
    for (const CLinePtr& edge : face.edges) {
        Point3D p = edge->a->GetPosition();
        ToWorld(p);
        ring.push_back(p);
    }
    // Holds the sum of the solid's vertices. Dividing by n below gives their mean, which lies
    // inside a convex solid and so tells the outer side of the face from the inner.
    Point3D inside(0.0f, 0.0f, 0.0f, 0.0f);
    for (const PointPtr& v : solid.vertices) {
        Point3D p = v->GetPosition();
        ToWorld(p);
        inside = inside + p;
    }
    // Newell's sum gives the normal times twice the area, whichever corners lie in line. For the
    // square (0,0), (1,0), (1,1), (0,1) at z = 0 the terms of nz are 0, 0, 2, 0, so the normal is
    // (0, 0, 2).
    double nx = 0.0, ny = 0.0, nz = 0.0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Point3D& c = ring[i];
        const Point3D& d = ring[(i + 1) % ring.size()];
        nx += (double(c.y) - d.y) * (double(c.z) + d.z);
        ny += (double(c.z) - d.z) * (double(c.x) + d.x);
        nz += (double(c.x) - d.x) * (double(c.y) + d.y);
    }
    const double n = double(solid.vertices.size());
    // Must come before ring[0] is read and before the divisions by n.
    if (ring.empty() || n == 0.0) return 0.0;
    // Negative when the corners wind so that the normal points into the solid. If the square above
    // is the bottom of a unit cube, the mean has z = 0.5, out is 2 * -0.5 = -1, and the result
    // flips to -1, the lowest possible.
    const double out = nx * (ring[0].x - inside.x / n) + ny * (ring[0].y - inside.y / n) +
                       nz * (ring[0].z - inside.z / n);
    const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
    // Written as a negation so that a NaN length also ends here.
    if (!(length > 0.0)) return 0.0;
    return (out < 0.0 ? -nz : nz) / length;
}

}  // namespace

int Container::ConstructNet() {
    lastRefusal = Refusal{};
    if (selectedPolyhedra.empty() && selectedRounds.size() == 1) return ConstructRoundNet();
    if (selectedPolyhedra.size() != 1 || !selectedPolyhedra.front() ||
        selectedPolyhedra.front()->faces.size() < 4 || !selectedRounds.empty()) {
        lastRefusal = {"net.selection",
                       "展开图：请选择一个多面体（可以再选它的一个面作为底面），"
                       "或者一个圆柱、圆锥或圆台"};
        return 0;
    }
    const PolyhedronPtr solid = selectedPolyhedra.front();
    auto net = boost::make_shared<SolidNet>();
    net->solid = solid;
    // A selected face of the solid stays put; else the one facing most nearly down.
    for (const FacePtr& face : selectedFaces)
        if (!net->base && std::count(solid->faces.begin(), solid->faces.end(), face))
            net->base = face;
    if (!net->base) {
        // Of equally low faces the first in the solid's list wins. The size check above guarantees
        // a face to dereference.
        net->base = *std::min_element(solid->faces.begin(), solid->faces.end(),
                                      [&](const FacePtr& f, const FacePtr& g) {
                                          return WorldUpness(*f, *solid) < WorldUpness(*g, *solid);
                                      });
    }
    // Runs before anything joins the scene, so a refusal leaves the lists and the selection as
    // they were.
    if (!net->ChooseTree()) {
        lastRefusal = {"net.overlaps", "找不到不重叠的展开方式，没有构造展开图"};
        return 0;
    }
    AddOther(net);
    // AddOther does not select, so the net is selected by hand; SetNetOpening looks for nets in
    // this list.
    selectedOthers.push_back(net);
    net->SetSelected(true);
    int index = 0;
    for (const FacePtr& face : solid->faces) {
        FacePtr sheet(new Face);
        for (const PointPtr& corner : face->vertices) {
            // Every sheet gets corners of its own, so neighbouring faces can come apart as the net
            // opens: a cube's 8 vertices become 6 * 4 = 24 net points.
            auto point = boost::make_shared<NetPoint>();
            point->net = net;
            // An index into solid->faces, which is why the loop must follow that list's order.
            point->face = index;
            point->vertex = corner;
            sheet->AddVertex(point);
        }
        sheet->Build();
        AddFace(sheet, Novelty::JustMade);
        ++index;
    }
    return 1;
}

int Container::ConstructRoundNet() {
    const RoundSolidPtr round = selectedRounds.front();
    if (!round || !HasRoundNet(round->kind)) {
        lastRefusal = {"net.sphere", "球面不能展开成平面，球没有展开图"};
        return 0;
    }
    auto net = boost::make_shared<RoundNet>();
    net->round = round;
    // Asked once the round solid is set, because the depth follows from the net's parts.
    // AcceptDepth fills lastRefusal itself.
    if (!AcceptDepth(*net)) return 0;
    AddOther(net);
    selectedOthers.push_back(net);
    net->SetSelected(true);
    return 1;
}

int Container::SetNetOpening(float opening) {
    // std::clamp would let a NaN through. Infinities are refused too, while finite values are
    // clamped: 1.5 becomes 1.
    if (!std::isfinite(opening)) return 0;
    int set = 0;
    for (const ShapePtr& shape : selectedOthers) {
        if (auto* net = dynamic_cast<SolidNet*>(shape.get())) {
            net->opening = std::clamp(opening, 0.0f, 1.0f);
            ++set;
        } else if (auto* round = dynamic_cast<RoundNet*>(shape.get())) {
            round->opening = std::clamp(opening, 0.0f, 1.0f);
            ++set;
        }
    }
    // The opening moves the net's corners as a free point's setter moves it:
    // kept positions must go stale at once.
    if (set > 0) CountChange(GeometryChange | DocumentChange);
    return set > 0 ? 1 : 0;
}

// With several nets selected the first one answers; without any, opening is left untouched.
int Container::GetNetOpening(float& opening) const {
    for (const ShapePtr& shape : selectedOthers) {
        if (const auto* net = dynamic_cast<const SolidNet*>(shape.get())) {
            opening = net->opening;
            return 1;
        }
        if (const auto* round = dynamic_cast<const RoundNet*>(shape.get())) {
            opening = round->opening;
            return 1;
        }
    }
    return 0;
}
