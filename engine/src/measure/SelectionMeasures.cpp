// Walks the selection kind by kind and pair by pair, naming each measured
// object by its points' labels where it has them, else by kind and position
// in the selection ("线段2"). Rows are worked out only until the list is full,
// so a selection of thousands of objects costs a pass over its lists and no
// more measuring than a short one.
#include "measure/SelectionMeasures.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "measure/WorldFigures.h"
#include "scene/Container.h"

namespace measure {
namespace {

const char* const degreeSign = "°";
const char* const listSeparator = "、";
// Names longer than this many labels fall back to kind and number.
constexpr std::size_t maxLabelsInName = 8;

// Pointers to the list's entries without repeats (by identity) and without
// empty ones, in order. Only the stored addresses are read, and repeats are
// found by sorting them rather than by a node-based set, so a long selection
// costs a few passes over contiguous memory and touches none of its objects.
template <class T>
std::vector<const boost::shared_ptr<T>*> Distinct(const std::list<boost::shared_ptr<T>>& list) {
    std::vector<const boost::shared_ptr<T>*> entries;
    std::vector<std::pair<const T*, std::size_t>> byObject;
    entries.reserve(list.size());
    byObject.reserve(list.size());
    for (const auto& entry : list) {
        if (!entry) continue;
        byObject.emplace_back(entry.get(), entries.size());
        entries.push_back(&entry);
    }
    // By object, then by place in the list: the first of each run is the one kept.
    std::sort(byObject.begin(), byObject.end());
    std::vector<bool> repeated(entries.size(), false);
    for (std::size_t k = 1; k < byObject.size(); ++k)
        if (byObject[k].first == byObject[k - 1].first) repeated[byObject[k].second] = true;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!repeated[i]) entries[kept++] = entries[i];
    entries.resize(kept);
    return entries;
}

std::string LabelOf(const PointPtr& point) {
    return point && point->label ? point->label->text : std::string();
}

std::string Numbered(const char* kind, std::size_t index) {
    return kind + std::to_string(index + 1);
}

// The labels of the points run together ("ABC"), or empty unless every point
// has one and there are only a few.
std::string JoinedLabels(const std::vector<PointPtr>& points) {
    if (points.empty() || points.size() > maxLabelsInName) return std::string();
    std::string joined;
    for (const PointPtr& point : points) {
        const std::string label = LabelOf(point);
        if (label.empty()) return std::string();
        joined += label;
    }
    return joined;
}

std::string NameOr(const std::string& fromLabels, const char* kind, std::size_t index) {
    return fromLabels.empty() ? Numbered(kind, index) : fromLabels;
}

std::string PointName(const PointPtr& point, std::size_t index) {
    return NameOr(LabelOf(point), "点", index);
}

std::string SegmentName(const CLine& line, std::size_t index) {
    return NameOr(JoinedLabels({line.a, line.b}), "线段", index);
}

std::string FaceName(const Face& face, std::size_t index) {
    std::vector<PointPtr> corners;
    for (const CLinePtr& edge : face.edges) corners.push_back(edge ? edge->a : PointPtr());
    return NameOr(JoinedLabels(corners), "面", index);
}

std::string SolidName(const Polyhedron& solid, std::size_t index) {
    return NameOr(JoinedLabels(std::vector<PointPtr>(solid.vertices.begin(), solid.vertices.end())),
                  "多面体", index);
}

std::string Pair(const std::string& first, const std::string& second) {
    return first + listSeparator + second;
}

// The growing list of rows, which knows when it is full.
class Rows {
public:
    Rows(std::vector<Measurement>& out, std::size_t limit) : out(out), limit(limit) {}

    bool Full() const { return out.size() >= limit; }

    void Add(const char* quantity, std::string objects, std::optional<double> value,
             const char* unit = "") {
        const bool defined = value && std::isfinite(*value);
        out.push_back({quantity, std::move(objects), defined, defined ? *value : 0.0, unit});
    }

    // `row(i)` for each i below n, until the list is full.
    void ForEach(std::size_t n, const std::function<void(std::size_t)>& row) {
        for (std::size_t i = 0; i < n && !Full(); ++i) row(i);
    }

    // `row(i, j)` for each pair i < j below n, until the list is full.
    void ForEachPair(std::size_t n, const std::function<void(std::size_t, std::size_t)>& row) {
        for (std::size_t i = 0; i < n && !Full(); ++i)
            for (std::size_t j = i + 1; j < n && !Full(); ++j) row(i, j);
    }

    // `row(i, j)` for each i below n and j below m, until the list is full.
    void ForEachCombination(std::size_t n, std::size_t m,
                            const std::function<void(std::size_t, std::size_t)>& row) {
        for (std::size_t i = 0; i < n && !Full(); ++i)
            for (std::size_t j = 0; j < m && !Full(); ++j) row(i, j);
    }

private:
    std::vector<Measurement>& out;
    std::size_t limit;
};

std::optional<double> SegmentLength(const CLine& line) {
    const std::optional<WorldSegment> s = WorldSegmentOf(line);
    if (!s) return std::nullopt;
    return Distance(s->a, s->b);
}

std::optional<double> PointDistance(const PointPtr& p, const PointPtr& q) {
    const std::optional<Vec> a = WorldPosition(p);
    const std::optional<Vec> b = WorldPosition(q);
    if (!a || !b) return std::nullopt;
    return Distance(*a, *b);
}

std::optional<double> SegmentAngle(const CLine& l1, const CLine& l2) {
    const std::optional<WorldSegment> s1 = WorldSegmentOf(l1);
    const std::optional<WorldSegment> s2 = WorldSegmentOf(l2);
    if (!s1 || !s2) return std::nullopt;
    return LineAngle(s1->b - s1->a, s2->b - s2->a, CoordinateSize({s1->a, s1->b, s2->a, s2->b}));
}

std::optional<double> SegmentFaceAngle(const CLine& line, const Face& face) {
    const std::optional<WorldSegment> s = WorldSegmentOf(line);
    const std::optional<Polygon> polygon = WorldPolygonOf(face);
    if (!s || !polygon) return std::nullopt;
    const std::optional<Vec> normal = Normal(*polygon);
    if (!normal) return std::nullopt;
    return LinePlaneAngle(s->b - s->a, *normal, CoordinateSize({s->a, s->b}));
}

std::optional<double> FaceArea(const Face& face) {
    const std::optional<Polygon> polygon = WorldPolygonOf(face);
    if (!polygon) return std::nullopt;
    return Area(*polygon);
}

// Two faces with a common edge give the angle at that edge; other faces the
// angle of their planes.
void AddFaceAngle(Rows& rows, const Face& f1, const Face& f2, std::string objects) {
    const std::optional<Polygon> p1 = WorldPolygonOf(f1);
    const std::optional<Polygon> p2 = WorldPolygonOf(f2);
    const std::optional<std::pair<Vec, Vec>> side = p1 && p2 ? SharedSide(*p1, *p2) : std::nullopt;
    if (side) {
        rows.Add("二面角", std::move(objects), HalfPlaneAngle(*p1, *p2, *side), degreeSign);
    } else {
        rows.Add("两面夹角", std::move(objects), p1 && p2 ? PlaneAngle(*p1, *p2) : std::nullopt,
                 degreeSign);
    }
}

void AddSolid(Rows& rows, const Polyhedron& solid, const std::string& name) {
    const std::optional<std::vector<Polygon>> faces = WorldFacesOf(solid);
    rows.Add("表面积", name, faces ? SurfaceArea(*faces) : std::nullopt);
    if (!rows.Full()) rows.Add("体积", name, faces ? Volume(*faces) : std::nullopt);
}

long long Count(std::size_t n) { return static_cast<long long>(n); }
long long PairsOf(std::size_t n) { return Count(n) * (Count(n) - 1) / 2; }

}  // namespace
}  // namespace measure

int MeasureSelection(const Container& scene, std::vector<Measurement>& out, std::size_t limit) {
    using namespace measure;
    const auto points = Distinct(scene.selectedPoints);
    const auto lines = Distinct(scene.selectedLines);
    const auto faces = Distinct(scene.selectedFaces);
    const auto solids = Distinct(scene.selectedPolyhedra);

    Rows rows(out, limit);
    rows.ForEach(lines.size(), [&](std::size_t i) {
        rows.Add("线段长度", SegmentName(**lines[i], i), SegmentLength(**lines[i]));
    });
    rows.ForEach(faces.size(), [&](std::size_t i) {
        rows.Add("面积", FaceName(**faces[i], i), FaceArea(**faces[i]));
    });
    rows.ForEach(solids.size(),
                 [&](std::size_t i) { AddSolid(rows, **solids[i], SolidName(**solids[i], i)); });
    rows.ForEachPair(points.size(), [&](std::size_t i, std::size_t j) {
        rows.Add("两点距离", Pair(PointName(*points[i], i), PointName(*points[j], j)),
                 PointDistance(*points[i], *points[j]));
    });
    rows.ForEachPair(lines.size(), [&](std::size_t i, std::size_t j) {
        rows.Add("两线夹角", Pair(SegmentName(**lines[i], i), SegmentName(**lines[j], j)),
                 SegmentAngle(**lines[i], **lines[j]), degreeSign);
    });
    rows.ForEachCombination(lines.size(), faces.size(), [&](std::size_t i, std::size_t j) {
        rows.Add("线面角", Pair(SegmentName(**lines[i], i), FaceName(**faces[j], j)),
                 SegmentFaceAngle(**lines[i], **faces[j]), degreeSign);
    });
    rows.ForEachPair(faces.size(), [&](std::size_t i, std::size_t j) {
        AddFaceAngle(rows, **faces[i], **faces[j],
                     Pair(FaceName(**faces[i], i), FaceName(**faces[j], j)));
    });

    const long long total = Count(lines.size()) + Count(faces.size()) + 2 * Count(solids.size()) +
                            PairsOf(points.size()) + PairsOf(lines.size()) +
                            Count(lines.size()) * Count(faces.size()) + PairsOf(faces.size());
    return static_cast<int>(std::min<long long>(total, INT_MAX));
}
