// The incremental convex hull of a polyhedron: the base face, the pyramid step,
// adding one point to a spatial hull and linking the edges faces share.
#include <algorithm>
#include <cmath>
#include <vector>

#include "shapes/PlaneMath.h"
#include "shapes/Polyhedron.h"

namespace {

constexpr float hullTolerance = 0.1f;

double PlaneValue(const Point3D& plane, const Point3D& p) {
    return planemath::Dot4(planemath::ToVec(plane), planemath::ToVec(p));
}

// An unordered pair of objects (two end points or two faces) as a sortable key.
struct Key {
    const void* first;
    const void* second;
    bool operator<(const Key& o) const {
        return first != o.first ? first < o.first : second < o.second;
    }
    bool operator==(const Key& o) const { return first == o.first && second == o.second; }
};

Key MakeKey(const void* p, const void* q) { return p < q ? Key{p, q} : Key{q, p}; }
bool HasEnds(const CLine& e) { return e.a && e.b; }
bool HasFaces(const CLine& e) { return e.face1 && e.face2; }
Key EndsKey(const CLine& e) { return MakeKey(e.a.get(), e.b.get()); }
Key FacesKey(const CLine& e) { return MakeKey(e.face1.get(), e.face2.get()); }

// Keys with the position of the face that owns them; sorted once, with the few
// entries added later kept apart.
class KeyIndex {
public:
    void Add(Key key, int face) { entries.push_back({key, face}); }
    void Seal() {
        std::sort(entries.begin(), entries.end(),
                  [](const Entry& l, const Entry& r) { return l.key < r.key; });
        sealed = entries.size();
    }
    template <class Visit>
    void ForEach(Key key, Visit visit) const {
        auto lo = std::lower_bound(entries.begin(), entries.begin() + sealed, key,
                                   [](const Entry& e, const Key& k) { return e.key < k; });
        for (; lo != entries.begin() + sealed && lo->key == key; ++lo) visit(lo->face);
        for (std::size_t i = sealed; i < entries.size(); ++i)
            if (entries[i].key == key) visit(entries[i].face);
    }
    bool Contains(Key key) const {
        bool found = false;
        ForEach(key, [&found](int) { found = true; });
        return found;
    }

private:
    struct Entry {
        Key key;
        int face;
    };
    std::vector<Entry> entries;
    std::size_t sealed = 0;
};

}  // namespace

FacePtr Polyhedron::BuildIncrementally() {
    ReleaseParts();
    // Build gathers the centroid anew from every vertex it takes.
    centroid.points.clear();
    if (vertices.size() < 3) return FacePtr();

    auto next = vertices.begin();
    FacePtr base(new Face);
    for (int i = 0; i < 3; ++i, ++next) {
        base->AddVertex(*next);
        centroid.points.push_back(*next);
    }
    base->Build();

    bool spatial = false;
    for (; next != vertices.end(); ++next) {
        const PointPtr& q = *next;
        if (spatial) {
            AddPointToHull(q, hullTolerance);
            centroid.points.push_back(q);
            ComputePlane();
        } else if (std::fabs(PlaneValue(base->plane, q->GetPosition())) <= hullTolerance) {
            base->AddVertex(q);
            centroid.points.push_back(q);
            base->Build();
        } else {
            // The pyramid step: one side face over each edge of the base.
            faces.push_back(base);
            FacePtr previous;
            CLinePtr firstRise;
            for (const CLinePtr& edge : base->edges) {
                FacePtr side(new Face);
                side->AddVertex(edge->a);
                side->AddVertex(edge->b);
                side->AddVertex(q);
                side->Build();
                CLinePtr rise(new CLine);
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
            centroid.points.push_back(q);
            ComputePlane();
            spatial = true;
        }
    }
    return base;
}

void Polyhedron::SetReferenceDistances(PointPtr point) {
    const Point3D p = point->GetPosition();
    for (const FacePtr& f : faces) f->referenceDistance = float(PlaneValue(f->plane, p));
}

void Polyhedron::AddPointToHull(PointPtr point, float tolerance) {
    SetReferenceDistances(point);
    std::vector<FacePtr> seeing;
    for (auto f = faces.begin(); f != faces.end();) {
        if ((*f)->referenceDistance > tolerance) {
            seeing.push_back(*f);
            f = faces.erase(f);
        } else {
            ++f;
        }
    }
    const Point3D q = point->GetPosition();

    const auto extend = [&point](Face& f) {
        f.AddVertex(point);
        f.Build();
    };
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
            edges.erase(it);
            it = edges.begin();
        } else if ((sees1 && r2 < -tolerance) || (sees2 && r1 < -tolerance)) {
            // A horizon edge: a new face joins it to the point.
            FacePtr added(new Face);
            added->AddVertex(e.a);
            added->AddVertex(e.b);
            added->AddVertex(point);
            added->Build();
            // The new face passes through the point, so it does not see it.
            added->referenceDistance = float(PlaneValue(added->plane, q));
            (sees1 ? e.face1 : e.face2) = added;
            faces.push_back(added);
            ++it;
        } else {
            ++it;
        }
    }
    LinkSharedEdges();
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
// a joins `edges` naming a and b. Two edges can only match through the same two
// end points or the same two faces, so instead of trying every pair this visits,
// in the same order, only the faces that own an edge with one of a's keys.
void Polyhedron::LinkSharedEdges() {
    const std::vector<FacePtr> order(faces.begin(), faces.end());
    KeyIndex byEnds, byFaces, listedEnds, listedFaces;
    for (std::size_t i = 0; i < order.size(); ++i) {
        for (const CLinePtr& e : order[i]->edges) {
            if (HasEnds(*e)) byEnds.Add(EndsKey(*e), int(i));
            if (HasFaces(*e)) byFaces.Add(FacesKey(*e), int(i));
        }
    }
    bool everyListedHasEnds = true;
    for (const CLinePtr& e : edges) {
        everyListedHasEnds = everyListedHasEnds && HasEnds(*e);
        if (HasEnds(*e)) listedEnds.Add(EndsKey(*e), 0);
        if (HasFaces(*e)) listedFaces.Add(FacesKey(*e), 0);
    }
    byEnds.Seal();
    byFaces.Seal();
    listedEnds.Seal();
    listedFaces.Seal();

    const auto alreadyListed = [&](const CLine& e) {
        if (everyListedHasEnds && HasEnds(e)) {
            if (listedEnds.Contains(EndsKey(e))) return true;
            if (!HasFaces(e) || !listedFaces.Contains(FacesKey(e))) return false;
        }
        for (const CLinePtr& listed : edges)
            if (listed->SameEdge(e)) return true;
        return false;
    };
    const auto partners = [&](const Face& a, int after) {
        std::vector<int> found;
        for (const CLinePtr& e : a.edges) {
            const auto take = [&found, after](int face) {
                if (face > after) found.push_back(face);
            };
            if (HasEnds(*e)) byEnds.ForEach(EndsKey(*e), take);
            if (HasFaces(*e)) byFaces.ForEach(FacesKey(*e), take);
        }
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        return found;
    };

    for (std::size_t i = 0; i < order.size(); ++i) {
        std::vector<int> candidates = partners(*order[i], -1);
        for (std::size_t k = 0; k < candidates.size(); ++k) {
            const int j = candidates[k];
            if (j == int(i)) continue;
            CLinePtr e;
            if (!FindSharedEdge(*order[i], *order[j], e) || alreadyListed(*e)) continue;
            e->face1 = order[i];
            e->face2 = order[j];
            edges.push_back(e);
            everyListedHasEnds = everyListedHasEnds && HasEnds(*e);
            if (HasEnds(*e)) listedEnds.Add(EndsKey(*e), 0);
            listedFaces.Add(FacesKey(*e), 0);
            byFaces.Add(FacesKey(*e), int(i));
            // a's keys changed: look again at the faces after b.
            candidates = partners(*order[i], j);
            k = std::size_t(-1);
        }
    }
}
