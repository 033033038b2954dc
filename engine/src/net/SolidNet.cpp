// Unfolding a convex solid about a spanning tree of its edges.
//
// A face turns about the side it shares with its parent in the tree by the
// opening times the angle between their outward normals, which brings it
// into its parent's plane at opening 1, on the far side of the shared side.
// A corner's place is found by turning it about each side on the way from
// its face to the base, the face's own side first, all in double.
#include "net/SolidNet.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <iterator>
#include <map>
#include <set>

#include "shapes/PlaneMath.h"

using planemath::Cross3;
using planemath::Dot3;
using planemath::Length3;
using planemath::ToVec;
using planemath::Vec;

namespace {

// Takes the start of each edge, so the ring follows the order of the edges and doesn't repeat its
// first corner. Edges must not be null.
std::vector<PointPtr> OutlineOf(const Face& face) {
    std::vector<PointPtr> ring;
    for (const CLinePtr& edge : face.edges) ring.push_back(edge->a);
    return ring;
}

// A zero vector stays zero instead of dividing by zero. A face without area thus gets a zero
// normal, and in PlaceAt the angle becomes atan2(0, 0), which is 0: no turn.
Vec Unit(const Vec& v) {
    const double length = Length3(v);
    return length > 0.0 ? (1.0 / length) * v : Vec{};
}

// The unit normal of the face pointing away from `inside` (Newell's sum over the outline).
Vec OutwardNormal(const Face& face, const Vec& inside) {
    const std::vector<PointPtr> ring = OutlineOf(face);
    if (ring.size() < 3) return Vec{};
    Vec n{};
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vec c = ToVec(ring[i]->GetPosition());
        const Vec d = ToVec(ring[(i + 1) % ring.size()]->GetPosition());
        // The sum is twice the face's area along its normal. For the unit square (0,0), (1,0),
        // (1,1), (0,1) at z = 0 only the third side adds to n.z, (1 - 0) * (1 + 1) = 2. Every
        // corner takes part, so three corners in line do no harm.
        n.x += (c.y - d.y) * (c.z + d.z);
        n.y += (c.z - d.z) * (c.x + d.x);
        n.z += (c.x - d.x) * (c.y + d.y);
    }
    // The outline may run either way round; the sign is settled by the side `inside` lies on,
    // which must therefore be within the solid.
    if (Dot3(n, ToVec(ring[0]->GetPosition()) - inside) < 0.0) n = -1.0 * n;
    return Unit(n);
}

// The mean of the vertices lies within a convex solid, which is what OutwardNormal relies on.
Vec InsideOf(const Polyhedron& solid) {
    Vec sum{};
    for (const PointPtr& v : solid.vertices) sum = sum + ToVec(v->GetPosition());
    return solid.vertices.empty() ? sum : (1.0 / double(solid.vertices.size())) * sum;
}

// The side two faces share: two corners that are the same points.
bool SharedSide(const Face& f, const Face& g, Vec& a, Vec& b) {
    std::vector<const Point*> common;
    for (const PointPtr& v : f.vertices)
        for (const PointPtr& w : g.vertices)
            if (v == w) common.push_back(v.get());
    // Corners are matched as the same Point objects, not by equal coordinates. Faces that meet in
    // one corner, or share three, have no single side to turn about.
    if (common.size() != 2) return false;
    for (const PointPtr& v : f.vertices) {
        if (v.get() == common[0]) a = ToVec(v->GetPosition());
        if (v.get() == common[1]) b = ToVec(v->GetPosition());
    }
    return true;
}

// The place of `vertex` of face `face` at opening t; false for a broken tree.
bool PlaceAt(const std::vector<FacePtr>& faces, const std::vector<int>& parents,
             const Vec& inside, int face, double t, Vec& p) {
    // Carries p from its place on the solid to its place in the net, one turn for each step from
    // the face up to the root. On failure p may be left partly turned, so callers must drop it.
    const int count = static_cast<int>(faces.size());
    if (face < 0 || face >= count || static_cast<int>(parents.size()) != count) return false;
    // Each side is read where it lies on the solid, not where it has already turned to. That is
    // why the face's own side must come first: with parents 5 to 2 to 0, the turn about side 5/2
    // is then carried along by the turn about side 2/0.
    for (int g = face, steps = 0; parents[g] >= 0; g = parents[g]) {
        const int parent = parents[g];
        Vec a, b;
        // A path to the root has fewer steps than there are faces, so reaching more than `count`
        // means the parents form a ring.
        if (++steps > count || parent >= count || !SharedSide(*faces[g], *faces[parent], a, b))
            return false;
        const Vec d = Unit(b - a);
        const Vec ng = OutwardNormal(*faces[g], inside);
        const Vec np = OutwardNormal(*faces[parent], inside);
        // The angle is signed about d. Swapping a and b reverses both d and the sign, so the turn
        // is the same and SharedSide may return the ends in either order. On a cube the angle is
        // 90 degrees in size, and t = 0.5 turns the face by 45.
        const double angle = std::atan2(Dot3(Cross3(ng, np), d), Dot3(ng, np));
        p = planemath::TurnedAbout(p, a, d, t * angle);
    }
    return true;
}

using Polygon2 = std::vector<std::pair<double, double>>;

// Whether two convex polygons share more than their boundary, by separating axes.
bool Overlap(const Polygon2& p, const Polygon2& q, double tolerance) {
    // Two convex polygons are apart exactly when the normal of some side of one of them separates
    // their shadows, so the sides of both must be tried.
    for (const Polygon2* polygon : {&p, &q}) {
        for (std::size_t i = 0; i < polygon->size(); ++i) {
            const auto& s = (*polygon)[i];
            const auto& e = (*polygon)[(i + 1) % polygon->size()];
            const double nx = e.second - s.second, ny = s.first - e.first;
            const double length = std::hypot(nx, ny);
            if (!(length > 0.0)) continue;
            double pMin = INFINITY, pMax = -INFINITY, qMin = INFINITY, qMax = -INFINITY;
            for (const auto& v : p) {
                const double x = (v.first * nx + v.second * ny) / length;
                pMin = std::min(pMin, x);
                pMax = std::max(pMax, x);
            }
            for (const auto& v : q) {
                const double x = (v.first * nx + v.second * ny) / length;
                qMin = std::min(qMin, x);
                qMax = std::max(qMax, x);
            }
            // Touching counts as apart: shadows 0 to 1 and 1 to 2 pass as 1 <= 1 + tolerance.
            // Faces hinged together in the net share a side and would otherwise always overlap.
            if (pMax <= qMin + tolerance || qMax <= pMin + tolerance) return false;
        }
    }
    return true;
}

// A few directions for the steepest-edge trees: the axes, then a fixed
// sequence spread over the sphere.
std::vector<Vec> Directions() {
    std::vector<Vec> directions = {{0, 0, 1, 0}, {0, 0, -1, 0}, {1, 0, 0, 0},
                                   {-1, 0, 0, 0}, {0, 1, 0, 0},  {0, -1, 0, 0}};
    // Successive points turn by the golden angle, about 137.5 degrees, while z falls in equal
    // steps from 1 - 1/60 to -1 + 1/60. It never reaches the poles, which are already among the
    // six axes.
    const double golden = M_PI * (3.0 - std::sqrt(5.0));
    const int n = 60;
    for (int i = 0; i < n; ++i) {
        const double z = 1.0 - 2.0 * (i + 0.5) / n;
        const double r = std::sqrt(1.0 - z * z);
        directions.push_back({r * std::cos(golden * i), r * std::sin(golden * i), z, 0});
    }
    return directions;
}

}  // namespace

int SolidNet::Root() const {
    const auto root = std::find(parents.begin(), parents.end(), -1);
    // A second -1 would mean two separate trees, so it is refused just like having none.
    if (root == parents.end() || std::find(std::next(root), parents.end(), -1) != parents.end())
        return -1;
    return static_cast<int>(root - parents.begin());
}

// Checks that the stored parents still belong to the solid as it is now; Place relies on this
// before using them.
bool SolidNet::Fits() const {
    const int root = Root();
    if (!solid || !base || root < 0 || parents.size() != solid->faces.size()) return false;
    const FacePtr& face = *std::next(solid->faces.begin(), root);
    if (face == base) return true;
    // The root may be another Face object than `base`, as long as it has the same corner points in
    // whatever order.
    std::set<const Point*> corners, baseCorners;
    for (const PointPtr& v : face->vertices) corners.insert(v.get());
    for (const PointPtr& v : base->vertices) baseCorners.insert(v.get());
    return corners == baseCorners;
}

Point3D SolidNet::Place(int face, const Point3D& vertex) const {
    if (!Fits()) return SentinelPosition();
    const std::vector<FacePtr> faces(solid->faces.begin(), solid->faces.end());
    Vec p = ToVec(vertex);
    // An opening that isn't finite counts as folded, and one outside 0 to 1 is held at the nearer
    // end.
    const double t = std::isfinite(opening) ? std::clamp(double(opening), 0.0, 1.0) : 0.0;
    if (!PlaceAt(faces, parents, InsideOf(*solid), face, t, p)) return SentinelPosition();
    return Point3D(float(p.x), float(p.y), float(p.z), 1.0f);
}

// Lays every face out at opening 1 under the current `parents` and compares all pairs. `solid` and
// `base` must be set. Whatever can't be laid out is reported as overlapping, so ChooseTree rejects
// that tree.
bool SolidNet::FlatNetOverlaps() const {
    const std::vector<FacePtr> faces(solid->faces.begin(), solid->faces.end());
    const Vec inside = InsideOf(*solid);
    const std::vector<PointPtr> baseRing = OutlineOf(*base);
    if (baseRing.size() < 3) return true;
    const Vec origin = ToVec(baseRing[0]->GetPosition());
    const Vec u = Unit(ToVec(baseRing[1]->GetPosition()) - origin);
    // u and w are perpendicular unit directions in the base's plane. At opening 1 every face lies
    // in that plane, so two coordinates describe it fully.
    const Vec w = Cross3(OutwardNormal(*base, inside), u);
    std::vector<Polygon2> flat;
    double size = 0.0;
    for (int f = 0; f < static_cast<int>(faces.size()); ++f) {
        Polygon2 polygon;
        for (const PointPtr& v : OutlineOf(*faces[f])) {
            Vec p = ToVec(v->GetPosition());
            if (!PlaceAt(faces, parents, inside, f, 1.0, p)) return true;
            polygon.emplace_back(Dot3(p - origin, u), Dot3(p - origin, w));
            size = std::max({size, std::fabs(polygon.back().first), std::fabs(polygon.back().second)});
        }
        flat.push_back(polygon);
    }
    // Scales with the farthest coordinate: a net reaching 50 gets 5e-6, and one smaller than 1
    // keeps 1e-7.
    const double tolerance = 1e-7 * std::max(size, 1.0);
    for (std::size_t i = 0; i < flat.size(); ++i)
        for (std::size_t j = i + 1; j < flat.size(); ++j)
            if (Overlap(flat[i], flat[j], tolerance)) return true;
    return false;
}

bool SolidNet::ChooseTree() {
    if (!solid || !base) return false;
    const std::vector<FacePtr> faces(solid->faces.begin(), solid->faces.end());
    std::map<const Face*, int> indexOf;
    for (int i = 0; i < static_cast<int>(faces.size()); ++i) indexOf[faces[i].get()] = i;
    // The base must be one of the solid's own Face objects here, which is stricter than Fits.
    if (!indexOf.count(base.get())) return false;
    // Each face's neighbours across the solid's edges.
    std::vector<std::vector<std::pair<int, const CLine*>>> across(faces.size());
    std::map<const Point*, std::vector<const CLine*>> edgesAt;
    for (const CLinePtr& edge : solid->edges) {
        // An edge without two known faces can't be a hinge, so it enters neither `across` nor
        // `edgesAt` and is never cut.
        if (!edge->face1 || !edge->face2 || !indexOf.count(edge->face1.get()) ||
            !indexOf.count(edge->face2.get()))
            continue;
        const int f = indexOf[edge->face1.get()], g = indexOf[edge->face2.get()];
        across[f].push_back({g, edge.get()});
        across[g].push_back({f, edge.get()});
        edgesAt[edge->a.get()].push_back(edge.get());
        edgesAt[edge->b.get()].push_back(edge.get());
    }
    // Breadth first from the base across every edge not cut; false unless all are reached.
    const auto spread = [&](const std::set<const CLine*>& cut) {
        // -2 marks a face not reached yet and -1 the root, the same mark Root looks for.
        std::vector<int> tree(faces.size(), -2);
        const int root = indexOf[base.get()];
        tree[root] = -1;
        std::deque<int> queue{root};
        while (!queue.empty()) {
            const int f = queue.front();
            queue.pop_front();
            for (const auto& [g, edge] : across[f]) {
                if (tree[g] != -2 || cut.count(edge)) continue;
                tree[g] = f;
                queue.push_back(g);
            }
        }
        for (int parent : tree)
            if (parent == -2) return false;
        // Must come before the test, since FlatNetOverlaps reads `parents`. A rejected tree
        // therefore stays there until the next attempt or the restore at the end.
        parents = tree;
        return !FlatNetOverlaps();
    };
    const std::vector<int> kept = parents;
    // With nothing cut, each face hangs as few hinges from the base as possible. On a cube the
    // four sides hinge on the base and the last face on one of them, which gives a cross.
    if (spread({})) return true;
    // Steepest-edge unfoldings: every vertex but the highest cuts its steepest upward edge.
    for (const Vec& c : Directions()) {
        std::set<const CLine*> cut;
        for (const PointPtr& vertex : solid->vertices) {
            const Vec p = ToVec(vertex->GetPosition());
            const CLine* steepest = nullptr;
            // Starting at 0 admits only edges that rise along c, so the highest vertex cuts none.
            // With all heights different, a cube's other 7 vertices cut 7 of the 12 edges, and the
            // 5 left are just enough to join 6 faces. Equal heights may leave more, from which the
            // breadth-first search picks a tree.
            double best = 0.0;
            for (const CLine* edge : edgesAt[vertex.get()]) {
                const PointPtr& other = edge->a == vertex ? edge->b : edge->a;
                const Vec d = ToVec(other->GetPosition()) - p;
                // The floor keeps an edge of no length from dividing by zero; its slope becomes 0
                // and it isn't chosen.
                const double slope = Dot3(c, d) / std::max(Length3(d), 1e-300);
                if (slope > best) {
                    best = slope;
                    steepest = edge;
                }
            }
            if (steepest) cut.insert(steepest);
        }
        if (spread(cut)) return true;
    }
    // When no direction works, the caller gets back the tree it had before the call.
    parents = kept;
    return false;
}

void SolidNet::Draw(DC&, int) {}

// Worked out from the vertex's present position, so the point follows both the solid and the
// opening. One vertex can have several places in the net, one for each face it belongs to, hence
// the face index beside it.
Point3D NetPoint::ComputePosition() {
    if (!net || !vertex) return SentinelPosition();
    return net->Place(face, vertex->GetPosition());
}
