// Names of scene objects from their points' labels or their places in the
// scene's lists.
#include "scene/ObjectNames.h"

#include <algorithm>
#include <vector>

#include "net/RoundNet.h"
#include "net/SolidNet.h"
#include "scene/Container.h"
#include "section/RoundSection.h"
#include "section/SectionShapes.h"
#include "shapes/CCoordinate.h"
#include "shapes/Face.h"
#include "shapes/Label.h"
#include "shapes/Polyhedron.h"
#include "shapes/RoundSolid.h"

namespace {

// An empty result stands for a missing point as well as a missing label, and DistinctLabels treats
// both as unnamed.
std::string LabelOf(const PointPtr& point) {
    return point && point->label ? point->label->text : std::string();
}

// The labels run together ("ABC"), or empty unless every point has one and
// no two are the same.
std::string DistinctLabels(const std::vector<PointPtr>& points) {
    std::vector<std::string> labels;
    for (const PointPtr& point : points) {
        labels.push_back(LabelOf(point));
        if (labels.back().empty()) return std::string();
    }
    // Sorting brings equal labels together, but the name needs the given order, so a copy is
    // sorted. A, B, A sorts to A, A, B and yields no name.
    std::vector<std::string> sorted = labels;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return std::string();
    std::string joined;
    for (const std::string& label : labels) joined += label;
    return joined;
}

// The keys must match those in ChineseCaption, which shows an unknown key as it stands. Any kind
// not listed here counts as an insphere.
const char* RoundKindKey(int kind) {
    switch (kind) {
        case RoundCylinder:
            return "cylinder";
        case RoundCone:
            return "cone";
        case RoundFrustum:
            return "frustum";
        case RoundSphere:
            return "sphere";
        case RoundCircumsphere:
            return "circumsphere";
        default:
            return "insphere";
    }
}

std::string RoundLabels(const RoundSolid& round) {
    // A round solid that refers to a polyhedron is named after that polyhedron's vertices, any
    // other after its own points.
    return round.solid ? DistinctLabels({round.solid->vertices.begin(), round.solid->vertices.end()})
                       : DistinctLabels(round.points);
}

// The base's labels, a dash and the other vertices' labels, each part in the
// solid's vertex order, as textbooks name a prism ("ABCD-A1B1C1D1"); a single
// vertex off the base is an apex and comes first ("P-ABCD"). Empty unless
// every vertex has its own label.
std::string NetLabels(const SolidNet& net) {
    // Checking all vertices together rules out a label shared between the base and the rest, and
    // ensures that neither side of the dash comes out empty.
    if (!net.solid || !net.base ||
        DistinctLabels({net.solid->vertices.begin(), net.solid->vertices.end()}).empty())
        return std::string();
    std::vector<PointPtr> base, rest;
    for (const PointPtr& vertex : net.solid->vertices) {
        const auto& corners = net.base->vertices;
        // Compares pointers, so a different point at the same place is not a corner of the base.
        const bool onBase = std::find(corners.begin(), corners.end(), vertex) != corners.end();
        (onBase ? base : rest).push_back(vertex);
    }
    if (base.empty() || rest.empty()) return DistinctLabels(base.empty() ? rest : base);
    // The apex rule depends on the chosen base. A pyramid with vertices A, B, C, D, P is "P-ABCD"
    // on its base ABCD, but "ABP-CD" when the face PAB is the base.
    if (rest.size() == 1) return DistinctLabels(rest) + "-" + DistinctLabels(base);
    return DistinctLabels(base) + "-" + DistinctLabels(rest);
}

bool IsSection(const Shape& shape) {
    return dynamic_cast<const SectionFace*>(&shape) || dynamic_cast<const RoundSection*>(&shape);
}

bool IsNet(const Shape& shape) {
    return dynamic_cast<const SolidNet*>(&shape) || dynamic_cast<const RoundNet*>(&shape);
}

// Numbers the list's members by their place in it; members numbered already
// keep their number but still take their place.
template <class List>
void Number(const List& list, std::unordered_map<const Shape*, int>& numbers) {
    int position = 0;
    // emplace ignores a shape that already has a number, yet position still advances. For a face,
    // a section and another face, the section keeps its section number and the last face gets 3.
    for (const auto& shape : list) numbers.emplace(shape.get(), ++position);
}

}  // namespace

// Usable labels win over numbers, and the scene is counted only when an object lacks them. Axes
// return early with neither.
ObjectName ObjectNames::Of(const Shape& shape) const {
    ObjectName name;
    if (const auto* point = dynamic_cast<const Point*>(&shape)) {
        name.kind = "point";
        if (point->label) name.labels = point->label->text;
        if (name.labels.empty()) {
            // The crossings map is filled by Count, so this must come before the lookup.
            Count();
            const auto crossing = crossings.find(&shape);
            if (crossing != crossings.end()) {
                name.kind = "section-point";
                // The third crossing of the second section gets number 3 and section 2. Returning
                // here keeps its place among all points from replacing that number.
                name.number = crossing->second.first;
                name.section = crossing->second.second;
                return name;
            }
        }
    } else if (const auto* line = dynamic_cast<const CLine*>(&shape)) {
        name.kind = "segment";
        name.labels = DistinctLabels({line->a, line->b});
    } else if (const auto* face = dynamic_cast<const Face*>(&shape)) {
        name.kind = IsSection(shape) ? "section" : "face";
        std::vector<PointPtr> corners;
        // A missing edge adds a null point, which leaves the whole face without labels, so it
        // falls back to a number.
        for (const CLinePtr& edge : face->edges) corners.push_back(edge ? edge->a : PointPtr());
        name.labels = DistinctLabels(corners);
    } else if (const auto* solid = dynamic_cast<const Polyhedron*>(&shape)) {
        name.kind = "polyhedron";
        name.labels = DistinctLabels({solid->vertices.begin(), solid->vertices.end()});
    } else if (const auto* round = dynamic_cast<const RoundSolid*>(&shape)) {
        name.kind = RoundKindKey(round->kind);
        name.labels = RoundLabels(*round);
    } else if (const auto* net = dynamic_cast<const SolidNet*>(&shape)) {
        name.kind = "net";
        name.labels = NetLabels(*net);
    } else if (const auto* roundNet = dynamic_cast<const RoundNet*>(&shape)) {
        name.kind = "net";
        if (roundNet->round) name.labels = RoundLabels(*roundNet->round);
    } else if (dynamic_cast<const CCoordinate*>(&shape)) {
        name.kind = "axes";
        return name;
    } else {
        name.kind = "other";
    }
    if (name.labels.empty()) name.number = NumberOf(shape);
    return name;
}

void ObjectNames::Count() const {
    // The lists are walked once per ObjectNames. Numbers stay as they were at that first call, so
    // objects added to the scene later are not found.
    if (counted) return;
    counted = true;
    // Sections and nets first, among their own kind; a plain face or other
    // object keeps its place in its whole list.
    int sections = 0;
    // Must run before Number(scene.faces), because the first number given to a shape is the one it
    // keeps.
    for (const FacePtr& face : scene.faces) {
        if (!IsSection(*face)) continue;
        numbers.emplace(face.get(), ++sections);
        const auto* section = dynamic_cast<const SectionFace*>(face.get());
        // A round section takes a section number but has no crossings to record here.
        if (!section) continue;
        // Places start at 1 within each section. A point met in two sections keeps its entry from
        // the first.
        int place = 0;
        for (const PointPtr& crossing : section->crossings)
            crossings.emplace(crossing.get(), std::make_pair(++place, sections));
    }
    int nets = 0;
    for (const ShapePtr& other : scene.others)
        if (IsNet(*other)) numbers.emplace(other.get(), ++nets);
    Number(scene.points, numbers);
    Number(scene.lines, numbers);
    Number(scene.faces, numbers);
    Number(scene.polyhedra, numbers);
    Number(scene.rounds, numbers);
    Number(scene.others, numbers);
}

int ObjectNames::NumberOf(const Shape& shape) const {
    Count();
    const auto found = numbers.find(&shape);
    // 0 means the shape is in none of the counted lists; ChineseCaption then shows the kind alone.
    return found == numbers.end() ? 0 : found->second;
}

std::string ChineseCaption(const ObjectName& name) {
    static const std::unordered_map<std::string, std::string> kinds = {
        {"point", "点"},          {"segment", "线段"},  {"face", "面"},
        {"polyhedron", "多面体"}, {"cylinder", "圆柱"}, {"cone", "圆锥"},
        {"frustum", "圆台"},      {"sphere", "球"},     {"circumsphere", "外接球"},
        {"insphere", "内切球"},   {"axes", "坐标系"},   {"other", "对象"},
        {"net", "展开图"},        {"section", "截面"}};
    // Handled before the lookup because it needs two numbers: number 3 in section 2 gives "点 3（截面
    // 2）".
    if (name.kind == "section-point")
        return "点 " + std::to_string(name.number) + "（截面 " + std::to_string(name.section) + "）";
    const auto found = kinds.find(name.kind);
    std::string caption = found == kinds.end() ? name.kind : found->second;
    if (!name.labels.empty()) return caption + " " + name.labels;
    if (name.number > 0) return caption + " " + std::to_string(name.number);
    return caption;
}
