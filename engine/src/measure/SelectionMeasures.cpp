// Walks the selection kind by kind and pair by pair, naming each measured
// object as the object tree does (scene/ObjectNames.h). Rows are worked out
// only until the list is full,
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
#include "scene/ObjectNames.h"
#include "section/RoundSection.h"
#include "section/SectionShapes.h"

namespace measure {
namespace {

const char* const degreeSign = "°";
const char* const listSeparator = "、";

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

// The names of the measured objects and their Chinese text ("点 A、点 B").
std::vector<ObjectName> Names(const ObjectNames& names,
                              std::initializer_list<const Shape*> shapes) {
    std::vector<ObjectName> list;
    for (const Shape* shape : shapes) list.push_back(names.Of(*shape));
    return list;
}

std::string Caption(const std::vector<ObjectName>& names) {
    std::string text;
    for (const ObjectName& name : names)
        text += (text.empty() ? "" : listSeparator) + ChineseCaption(name);
    return text;
}

// The growing list of rows, which knows when it is full.
class Rows {
public:
    Rows(std::vector<Measurement>& out, std::size_t limit) : out(out), limit(limit) {}

    bool Full() const { return out.size() >= limit; }

    // `key` names the quantity for programs, `quantity` for people.
    void Add(const char* key, const char* quantity, std::vector<ObjectName> objects,
             std::optional<double> value, const char* unit = "") {
        const bool defined = value && std::isfinite(*value);
        out.push_back({quantity, Caption(objects), defined, defined ? *value : 0.0, unit, key,
                       std::move(objects)});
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

bool IsSection(const Face& face) {
    return dynamic_cast<const SectionFace*>(&face) || dynamic_cast<const RoundSection*>(&face);
}

// A face's area; a section's area and the length of its outline.
void AddFace(Rows& rows, const Face& face, const ObjectName& name) {
    if (!IsSection(face)) {
        rows.Add("face-area", "面积", {name}, FaceArea(face));
        return;
    }
    if (const auto* round = dynamic_cast<const RoundSection*>(&face)) {
        const std::optional<roundsection::Section> section = round->Current();
        rows.Add("section-area", "截面面积", {name},
                 section ? std::optional<double>(section->area) : std::nullopt);
        if (!rows.Full())
            rows.Add("section-perimeter", "截面周长", {name},
                     section ? std::optional<double>(section->perimeter) : std::nullopt);
        return;
    }
    const std::optional<Polygon> polygon = WorldPolygonOf(face);
    rows.Add("section-area", "截面面积", {name}, polygon ? Area(*polygon) : std::nullopt);
    if (!rows.Full())
        rows.Add("section-perimeter", "截面周长", {name},
                 polygon ? Perimeter(*polygon) : std::nullopt);
}

// Two faces with a common edge give the angle at that edge; other faces the
// angle of their planes.
void AddFaceAngle(Rows& rows, const Face& f1, const Face& f2, std::vector<ObjectName> objects) {
    const std::optional<Polygon> p1 = WorldPolygonOf(f1);
    const std::optional<Polygon> p2 = WorldPolygonOf(f2);
    const std::optional<std::pair<Vec, Vec>> side = p1 && p2 ? SharedSide(*p1, *p2) : std::nullopt;
    if (side) {
        rows.Add("dihedral-angle", "二面角", std::move(objects), HalfPlaneAngle(*p1, *p2, *side),
                 degreeSign);
    } else {
        rows.Add("face-angle", "两面夹角", std::move(objects),
                 p1 && p2 ? PlaneAngle(*p1, *p2) : std::nullopt, degreeSign);
    }
}

void AddSolid(Rows& rows, const Polyhedron& solid, const ObjectName& name) {
    const std::optional<std::vector<Polygon>> faces = WorldFacesOf(solid);
    rows.Add("surface-area", "表面积", {name}, faces ? SurfaceArea(*faces) : std::nullopt);
    if (!rows.Full()) rows.Add("volume", "体积", {name}, faces ? Volume(*faces) : std::nullopt);
}

// The rows of a round solid, in order, each with its value where the solid exists.
struct RoundRow {
    const char* key;
    const char* quantity;
    double value;
};

std::vector<RoundRow> RoundRows(const RoundSolid& round, const roundsolid::Body& body) {
    const roundsolid::Measures m = roundsolid::MeasuresOf(body);
    if (body.sphere)
        return {{"radius", "半径", body.baseRadius},
                {"surface-area", "表面积", m.surfaceArea},
                {"volume", "体积", m.volume}};
    const double h = body.Height();
    switch (round.kind) {
        case RoundCone:
            return {{"radius", "半径", body.baseRadius},
                    {"height", "高", h},
                    {"slant-height", "母线长", m.slant},
                    {"base-area", "底面积", m.baseArea},
                    {"lateral-area", "侧面积", m.lateralArea},
                    {"surface-area", "表面积", m.surfaceArea},
                    {"volume", "体积", m.volume}};
        case RoundFrustum:
            return {{"lower-radius", "下底半径", body.baseRadius},
                    {"upper-radius", "上底半径", body.topRadius},
                    {"height", "高", h},
                    {"slant-height", "母线长", m.slant},
                    {"lower-base-area", "下底面积", m.baseArea},
                    {"upper-base-area", "上底面积", m.topArea},
                    {"lateral-area", "侧面积", m.lateralArea},
                    {"surface-area", "表面积", m.surfaceArea},
                    {"volume", "体积", m.volume}};
        default:
            return {{"radius", "半径", body.baseRadius},
                    {"height", "高", h},
                    {"base-area", "底面积", m.baseArea},
                    {"lateral-area", "侧面积", m.lateralArea},
                    {"surface-area", "表面积", m.surfaceArea},
                    {"volume", "体积", m.volume}};
    }
}

// A body of the kind's shape with every measure 0: the rows of a solid that
// does not exist now.
roundsolid::Body NoBody(const RoundSolid& round) {
    roundsolid::Body body;
    body.sphere = round.kind >= RoundSphere;
    body.top.z = 1.0;
    return body;
}

void AddRound(Rows& rows, RoundSolid& round, const ObjectName& name) {
    const roundsolid::Built built = round.Build();
    const bool exists = built.failure == roundsolid::Failure::None;
    for (const auto& row : RoundRows(round, exists ? built.body : NoBody(round))) {
        if (rows.Full()) return;
        rows.Add(row.key, row.quantity, {name},
                 exists ? std::optional<double>(row.value) : std::nullopt);
    }
}

long long RoundRowCount(const RoundSolid& round) {
    return static_cast<long long>(RoundRows(round, NoBody(round)).size());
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
    const auto rounds = Distinct(scene.selectedRounds);

    const ObjectNames names(scene);
    Rows rows(out, limit);
    rows.ForEach(lines.size(), [&](std::size_t i) {
        rows.Add("segment-length", "线段长度", Names(names, {lines[i]->get()}),
                 SegmentLength(**lines[i]));
    });
    rows.ForEach(faces.size(),
                 [&](std::size_t i) { AddFace(rows, **faces[i], names.Of(**faces[i])); });
    rows.ForEach(solids.size(),
                 [&](std::size_t i) { AddSolid(rows, **solids[i], names.Of(**solids[i])); });
    rows.ForEach(rounds.size(),
                 [&](std::size_t i) { AddRound(rows, **rounds[i], names.Of(**rounds[i])); });
    rows.ForEachPair(points.size(), [&](std::size_t i, std::size_t j) {
        rows.Add("point-distance", "两点距离", Names(names, {points[i]->get(), points[j]->get()}),
                 PointDistance(*points[i], *points[j]));
    });
    rows.ForEachPair(lines.size(), [&](std::size_t i, std::size_t j) {
        rows.Add("segment-angle", "两线夹角", Names(names, {lines[i]->get(), lines[j]->get()}),
                 SegmentAngle(**lines[i], **lines[j]), degreeSign);
    });
    rows.ForEachCombination(lines.size(), faces.size(), [&](std::size_t i, std::size_t j) {
        rows.Add("segment-face-angle", "线面角", Names(names, {lines[i]->get(), faces[j]->get()}),
                 SegmentFaceAngle(**lines[i], **faces[j]), degreeSign);
    });
    rows.ForEachPair(faces.size(), [&](std::size_t i, std::size_t j) {
        AddFaceAngle(rows, **faces[i], **faces[j],
                     Names(names, {faces[i]->get(), faces[j]->get()}));
    });

    long long roundRows = 0;
    for (const auto* round : rounds) roundRows += RoundRowCount(**round);
    const long long sections = std::count_if(faces.begin(), faces.end(),
                                             [](const FacePtr* face) { return IsSection(**face); });
    const long long total = roundRows + Count(lines.size()) + Count(faces.size()) + sections +
                            2 * Count(solids.size()) + PairsOf(points.size()) +
                            PairsOf(lines.size()) + Count(lines.size()) * Count(faces.size()) +
                            PairsOf(faces.size());
    return static_cast<int>(std::min<long long>(total, INT_MAX));
}
