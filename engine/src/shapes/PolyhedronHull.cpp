// The incremental convex hull of a polyhedron: the base face, the pyramid step,
// adding one point to a spatial hull and linking the edges faces share.
#include <algorithm>
#include <boost/make_shared.hpp>
#include <cmath>
#include <optional>
#include <vector>

#include "shapes/HullLinks.h"
#include "shapes/PlaneMath.h"
#include "shapes/Polyhedron.h"

namespace {

constexpr float hullTolerance = 0.1f;

double PlaneValue(const Point3D& plane, const Point3D& p) {
    return planemath::Dot4(planemath::ToVec(plane), planemath::ToVec(p));
}

}  // namespace

FacePtr Polyhedron::BuildIncrementally() {
    ReleaseParts();
    // Build gathers the centroid anew from every vertex it takes.
    centroid.points.clear();
    if (vertices.size() < 3) return FacePtr();

    RunningCentroid estimate;
    const auto take = [&](const PointPtr& q) {
        centroid.points.push_back(q);
        estimate.Add(q->GetPosition());
    };
    auto next = vertices.begin();
    FacePtr base = boost::make_shared<Face>();
    for (int i = 0; i < 3; ++i, ++next) {
        base->AddVertex(*next);
        take(*next);
    }
    base->Build();

    std::optional<HullLinks> links;  // from the pyramid step on
    for (; next != vertices.end(); ++next) {
        const PointPtr& q = *next;
        if (links) {
            AddPoint(q, hullTolerance, *links);
            take(q);
            OrientFacesWhileBuilding(estimate);
        } else if (std::fabs(PlaneValue(base->plane, q->GetPosition())) <= hullTolerance) {
            base->AddVertex(q);
            take(q);
            base->Build();
        } else {
            // The pyramid step: one side face over each edge of the base.
            faces.push_back(base);
            FacePtr previous;
            CLinePtr firstRise;
            for (const CLinePtr& edge : base->edges) {
                FacePtr side = boost::make_shared<Face>();
                side->AddVertex(edge->a);
                side->AddVertex(edge->b);
                side->AddVertex(q);
                side->Build();
                CLinePtr rise = boost::make_shared<CLine>();
                rise->SetEnds(edge->a, q);
                rise->face2 = side;
                if (previous) rise->face1 = previous;
                if (!firstRise) firstRise = rise;
                edge->face1 = base;
                edge->face2 = side;
                faces.push_back(side);
                edges.push_back(rise);
                edges.push_back(edge);
                previous = side;
            }
            if (firstRise) firstRise->face1 = previous;
            take(q);
            OrientFacesWhileBuilding(estimate);
            links.emplace(faces, edges);
        }
    }
    return base;
}

void Polyhedron::RunningCentroid::Add(const Point3D& p) {
    x += p.x;
    y += p.y;
    z += p.z;
    ++count;
    largest =
        std::max({largest, double(std::fabs(p.x)), double(std::fabs(p.y)), double(std::fabs(p.z))});
}

void Polyhedron::OrientFacesWhileBuilding(const RunningCentroid& estimate) {
    const double n = estimate.count;
    const planemath::Vec approximate{estimate.x / n, estimate.y / n, estimate.z / n, 1.0};
    // The float centroid (a float sum in list order, scaled by 1/n) differs from
    // the double one by at most (n + 1) rounding units of the largest
    // coordinate in x, y and z, and by two units in w; twice that is kept clear.
    const double unit = 6.0e-8;
    const double offset = (n + 2.0) * unit * estimate.largest;
    bool haveExact = false;
    planemath::Vec exact;
    for (const FacePtr& f : faces) {
        // Face::ComputeFacePlane turns its plane so that a >= 0, and the plane has
        // stayed that or its negation since; with a = 0 the two cannot be told apart.
        if (f->vertices.size() < 3 || f->plane.x == 0.0f)
            f->ComputeFacePlane();
        else if (f->plane.x < 0.0f)
            f->plane = -f->plane;
        const planemath::Vec plane = planemath::ToVec(f->plane);
        double value = planemath::Dot4(plane, approximate);
        const double margin =
            2.0 * ((std::fabs(plane.x) + std::fabs(plane.y) + std::fabs(plane.z)) * offset +
                   std::fabs(plane.w) * 2.0 * unit);
        if (!(std::fabs(value) > margin)) {
            if (!haveExact) exact = planemath::ToVec(centroid.GetPosition());
            haveExact = true;
            value = planemath::Dot4(plane, exact);
        }
        // Outward, as ComputePlane turns it.
        if (value > 0.0) f->plane = -f->plane;
        f->facing = f->plane.x;
    }
}

void Polyhedron::SetReferenceDistances(PointPtr point) {
    const Point3D p = point->GetPosition();
    for (const FacePtr& f : faces) f->referenceDistance = float(PlaneValue(f->plane, p));
}

void Polyhedron::AddPointToHull(PointPtr point, float tolerance) {
    HullLinks links(faces, edges);
    AddPoint(point, tolerance, links);
}

void Polyhedron::AddPoint(const PointPtr& point, float tolerance, HullLinks& links) {
    SetReferenceDistances(point);
    // A point that no face sees lies inside the hull and changes nothing: every
    // edge below would be passed over, and the sides left open when the last
    // point was added have been tried with these very faces already.
    if (std::none_of(faces.begin(), faces.end(),
                     [&](const FacePtr& f) { return f->referenceDistance > tolerance; }))
        return;
    std::vector<FacePtr> seeing;
    for (auto f = faces.begin(); f != faces.end();) {
        if ((*f)->referenceDistance > tolerance) {
            links.Leave(**f);
            seeing.push_back(*f);
            f = faces.erase(f);
        } else {
            ++f;
        }
    }
    const Point3D q = point->GetPosition();

    const auto extend = [&](Face& f) {
        links.DropSides(f);
        f.AddVertex(point);
        f.Build();
        links.TakeSides(f);
    };
    // Whether a face added on the horizon sees the point, which only rounding can make so.
    bool addedSees = false;
    auto it = edges.begin();
    while (it != edges.end()) {
        CLine& e = **it;
        if (!e.face1 || !e.face2) {
            ++it;
            continue;
        }
        const float r1 = e.face1->referenceDistance;
        const float r2 = e.face2->referenceDistance;
        const bool on1 = std::fabs(r1) <= tolerance, on2 = std::fabs(r2) <= tolerance;
        const bool sees1 = r1 > tolerance, sees2 = r2 > tolerance;
        if ((on1 && sees2) || (on2 && sees1) || (sees1 && sees2)) {
            if (on1 && sees2)
                extend(*e.face1);
            else if (on2 && sees1)
                extend(*e.face2);
            links.Unlist(e);
            it = edges.erase(it);
            // The walk starts again at the first edge. Every edge before this
            // one would be left as it is again: the distances it is judged by
            // have not changed, and a face added on the horizon passes through
            // the point, so it does not see it. Only if rounding made such a
            // face see the point can a second look come out differently.
            if (addedSees) it = edges.begin();
        } else if ((sees1 && r2 < -tolerance) || (sees2 && r1 < -tolerance)) {
            // A horizon edge: a new face joins it to the point.
            FacePtr added = boost::make_shared<Face>();
            added->AddVertex(e.a);
            added->AddVertex(e.b);
            added->AddVertex(point);
            added->Build();
            // The new face passes through the point, so it does not see it.
            added->referenceDistance = float(PlaneValue(added->plane, q));
            addedSees = addedSees || added->referenceDistance > tolerance;
            (sees1 ? e.face1 : e.face2) = added;
            faces.push_back(added);
            links.Enter(added);
            ++it;
        } else {
            ++it;
        }
    }
    LinkSharedEdges(links);
    // The faces that saw the point are gone from the hull; they and the edges
    // still naming them would otherwise keep each other alive.
    for (const FacePtr& f : seeing) f->edges.clear();
}

bool Polyhedron::FindSharedEdge(Face& a, Face& b, CLinePtr& out) {
    for (const CLinePtr& ea : a.edges)
        for (const CLinePtr& eb : b.edges)
            if (ea->SameEdge(*eb)) {
                out = ea;
                return true;
            }
    return false;
}

// For every ordered pair of faces (a, b) in `faces` order: if a and b share an
// edge (FindSharedEdge) that no edge of `edges` matches (SameEdge), that edge of
// a joins `edges` naming a and b. A pair whose shared sides are all listed
// already adds nothing, so only the pairs sharing an open side are tried, in
// the same order.
void Polyhedron::LinkSharedEdges(HullLinks& links) {
    for (const auto& [a, b] : links.OpenPairs()) {
        CLinePtr e;
        if (!FindSharedEdge(*a, *b, e) || links.IsListed(*e)) continue;
        e->face1 = a;
        e->face2 = b;
        edges.push_back(e);
        links.List(*e);
    }
}
