// The hull from qhull: facets, merged into faces where they are nearly planar,
// turned into the polyhedron's faces and shared edges.
#include "shapes/QhullFallback.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

extern "C" {
#include <libqhull_r/qhull_ra.h>
}

#include "shapes/PlaneMath.h"
#include "shapes/SolidFromFaces.h"

using planemath::Vec;

struct QhullFacet {
    Vec normal;                   // outward, of unit length
    double offset = 0.0;          // normal . p + offset is the distance outside
    std::vector<int> ring;        // indices of the given points, in order around the facet
    std::vector<int> neighbours;  // indices of the adjacent facets
};

namespace {

using Facet = QhullFacet;

double Distance(const Facet& f, const Vec& p) { return planemath::Dot3(f.normal, p) + f.offset; }

// qhull reports precision trouble on its error stream; the fallback has no use for it.
FILE* QuietStream() {
    static FILE* sink = std::fopen("/dev/null", "w");
    return sink;
}

bool RunQhull(std::vector<double>& coordinates, std::vector<Facet>& facets) {
    qhT storage;
    qhT* qh = &storage;
    FILE* quiet = QuietStream();
    qh_zero(qh, quiet);
    char options[] = "qhull";
    const int exitCode = qh_new_qhull(qh, 3, int(coordinates.size() / 3), coordinates.data(), False,
                                      options, nullptr, quiet);
    if (exitCode == 0) {
        std::unordered_map<unsigned, int> index;
        facetT* facet;
        FORALLfacets index[facet->id] = int(index.size());
        FORALLfacets {
            Facet f;
            f.normal = {facet->normal[0], facet->normal[1], facet->normal[2], 0.0};
            f.offset = facet->offset;
            setT* ring = qh_facet3vertex(qh, facet);
            vertexT *vertex, **vertexp;
            FOREACHvertex_(ring) f.ring.push_back(qh_pointid(qh, vertex->point));
            qh_settempfree(qh, &ring);
            facetT *neighbor, **neighborp;
            FOREACHneighbor_(facet) f.neighbours.push_back(index[neighbor->id]);
            facets.push_back(std::move(f));
        }
    }
    qh_freeqhull(qh, !qh_ALL);
    int stillLong = 0, totalLong = 0;
    qh_memfreeshort(qh, &stillLong, &totalLong);
    return exitCode == 0 && !facets.empty();
}

// Turns every ring so that it runs counter-clockwise seen from outside.
void OrientRings(std::vector<Facet>& facets, const std::vector<Vec>& points) {
    for (Facet& f : facets) {
        Vec area;
        for (std::size_t i = 0; i < f.ring.size(); ++i)
            area = area +
                   planemath::Cross3(points[f.ring[i]], points[f.ring[(i + 1) % f.ring.size()]]);
        if (planemath::Dot3(area, f.normal) < 0.0) std::reverse(f.ring.begin(), f.ring.end());
    }
}

// The thinnest extent of the points across any facet plane.
double Thickness(const std::vector<Facet>& facets, const std::vector<Vec>& points) {
    double thinnest = HUGE_VAL;
    for (const Facet& f : facets) {
        double depth = 0.0;
        for (const Vec& p : points) depth = std::max(depth, -Distance(f, p));
        thinnest = std::min(thinnest, depth);
    }
    return thinnest;
}

// Groups facets into faces: each group grows from its first facet over
// neighbours that face the same way and whose vertices all lie within
// `tolerance` of the first facet's plane.
std::vector<std::vector<int>> GroupFacets(const std::vector<Facet>& facets,
                                          const std::vector<Vec>& points, double tolerance,
                                          bool merge) {
    std::vector<int> group(facets.size(), -1);
    std::vector<std::vector<int>> groups;
    for (std::size_t seed = 0; seed < facets.size(); ++seed) {
        if (group[seed] >= 0) continue;
        group[seed] = int(groups.size());
        groups.push_back({int(seed)});
        if (!merge) continue;
        std::vector<int>& members = groups.back();
        const Facet& base = facets[seed];
        for (std::size_t k = 0; k < members.size(); ++k) {
            for (int n : facets[members[k]].neighbours) {
                if (group[n] >= 0 || planemath::Dot3(facets[n].normal, base.normal) <= 0.0)
                    continue;
                const bool flat = std::all_of(
                    facets[n].ring.begin(), facets[n].ring.end(),
                    [&](int v) { return std::fabs(Distance(base, points[v])) <= tolerance; });
                if (!flat) continue;
                group[n] = group[seed];
                members.push_back(n);
            }
        }
    }
    return groups;
}

// The outline of a group of facets, as one closed ring; empty when the group's
// boundary is not a single simple loop.
std::vector<int> Outline(const std::vector<Facet>& facets, const std::vector<int>& members) {
    if (members.size() == 1) return facets[members.front()].ring;
    std::set<std::pair<int, int>> sides;
    for (int m : members) {
        const std::vector<int>& r = facets[m].ring;
        for (std::size_t i = 0; i < r.size(); ++i) sides.insert({r[i], r[(i + 1) % r.size()]});
    }
    std::map<int, int> next;
    for (const auto& s : sides) {
        if (sides.count({s.second, s.first})) continue;  // inside the group
        if (!next.emplace(s.first, s.second).second) return {};
    }
    if (next.empty()) return {};
    std::vector<int> ring{next.begin()->first};
    while (ring.size() <= next.size()) {
        auto it = next.find(ring.back());
        if (it == next.end()) return {};
        if (it->second == ring.front()) break;
        ring.push_back(it->second);
    }
    return ring.size() == next.size() ? ring : std::vector<int>{};
}

// The three of `candidates` (indices into `ring`) that span the widest
// triangle, found greedily: a face takes its plane from its first three vertices.
std::vector<std::size_t> WideTriangle(const std::vector<int>& ring,
                                      const std::vector<std::size_t>& candidates,
                                      const std::vector<Vec>& points) {
    const Vec& p0 = points[ring[candidates[0]]];
    std::size_t far = candidates[1];
    for (std::size_t c : candidates)
        if (planemath::Length3(points[ring[c]] - p0) > planemath::Length3(points[ring[far]] - p0))
            far = c;
    const Vec axis = points[ring[far]] - p0;
    const auto spread = [&](std::size_t i) {
        return planemath::Length3(planemath::Cross3(axis, points[ring[i]] - p0));
    };
    std::size_t wide = candidates[0];
    for (std::size_t c : candidates)
        if (c != candidates[0] && c != far && (wide == candidates[0] || spread(c) > spread(wide)))
            wide = c;
    return {candidates[0], far, wide};
}

// A face over the ring. Its first three vertices come from `seed` where the
// ring has three of them, so that the face takes the seed facet's plane: a
// supporting plane of the hull, with every point behind it.
FacePtr MakeFace(const std::vector<int>& ring, const std::vector<int>& seed,
                 const std::vector<Vec>& points, const std::vector<PointPtr>& given) {
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < ring.size(); ++i)
        if (std::count(seed.begin(), seed.end(), ring[i])) candidates.push_back(i);
    if (candidates.size() < 3) {
        candidates.clear();
        for (std::size_t i = 0; i < ring.size(); ++i) candidates.push_back(i);
    }
    const std::vector<std::size_t> first = WideTriangle(ring, candidates, points);
    FacePtr face(new Face);
    for (std::size_t i : first) face->AddVertex(given[ring[i]]);
    for (std::size_t i = 0; i < ring.size(); ++i)
        if (std::find(first.begin(), first.end(), i) == first.end())
            face->AddVertex(given[ring[i]]);
    face->Build();
    return face;
}

// Whether the face's outline runs along the ring (in either direction).
bool FollowsRing(const Face& face, const std::vector<int>& ring,
                 const std::vector<PointPtr>& given) {
    std::set<std::pair<const Point*, const Point*>> sides;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Point* a = given[ring[i]].get();
        const Point* b = given[ring[(i + 1) % ring.size()]].get();
        sides.insert(std::minmax(a, b));
    }
    if (face.edges.size() != sides.size()) return false;
    return std::all_of(face.edges.begin(), face.edges.end(), [&sides](const CLinePtr& e) {
        const Point* a = e->a.get();
        const Point* b = e->b.get();
        return sides.count(std::minmax(a, b)) > 0;
    });
}

}  // namespace

QhullHull::QhullHull(const Polyhedron& solid, double tolerance)
    : given(solid.vertices.begin(), solid.vertices.end()), tolerance(tolerance) {
    std::vector<double> coordinates;
    for (const PointPtr& p : given) {
        const Vec v = planemath::ToVec(p->GetPosition());
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return;
        points.push_back(v);
        coordinates.insert(coordinates.end(), {v.x, v.y, v.z});
    }
    if (given.size() < 4 || !RunQhull(coordinates, facets)) return;
    // Points within the tolerance of one plane are a flat figure, not a solid.
    if (Thickness(facets, points) <= tolerance) return;
    OrientRings(facets, points);
    spansSolid = true;
}

QhullHull::~QhullHull() = default;

void QhullHull::BuildFaces(Polyhedron& solid, bool mergeNearPlanar) const {
    solid.faces.clear();
    solid.edges.clear();
    if (!spansSolid) return;

    std::vector<FacePtr> made;
    for (const std::vector<int>& members :
         GroupFacets(facets, points, tolerance, mergeNearPlanar)) {
        const std::vector<int>& seed = facets[members.front()].ring;
        if (members.size() > 1) {
            const std::vector<int> ring = Outline(facets, members);
            if (!ring.empty()) {
                FacePtr face = MakeFace(ring, seed, points, given);
                if (FollowsRing(*face, ring, given)) {
                    made.push_back(face);
                    continue;
                }
            }
        }
        // A group that does not make one convex face stays as separate facets.
        for (int m : members)
            made.push_back(MakeFace(facets[m].ring, facets[m].ring, points, given));
    }

    AddFacesSharingEdges(solid, made);
}
