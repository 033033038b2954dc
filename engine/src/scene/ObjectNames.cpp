// Names of scene objects from their points' labels or their places in the
// scene's lists.
#include "scene/ObjectNames.h"

#include <algorithm>
#include <vector>

#include "scene/Container.h"
#include "shapes/CCoordinate.h"
#include "shapes/Face.h"
#include "shapes/Label.h"
#include "shapes/Polyhedron.h"
#include "shapes/RoundSolid.h"

namespace {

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
    std::vector<std::string> sorted = labels;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return std::string();
    std::string joined;
    for (const std::string& label : labels) joined += label;
    return joined;
}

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

template <class List>
void Number(const List& list, std::unordered_map<const Shape*, int>& numbers) {
    int position = 0;
    for (const auto& shape : list) numbers.emplace(shape.get(), ++position);
}

}  // namespace

ObjectName ObjectNames::Of(const Shape& shape) const {
    ObjectName name;
    if (const auto* point = dynamic_cast<const Point*>(&shape)) {
        name.kind = "point";
        if (point->label) name.labels = point->label->text;
    } else if (const auto* line = dynamic_cast<const CLine*>(&shape)) {
        name.kind = "segment";
        name.labels = DistinctLabels({line->a, line->b});
    } else if (const auto* face = dynamic_cast<const Face*>(&shape)) {
        name.kind = "face";
        std::vector<PointPtr> corners;
        for (const CLinePtr& edge : face->edges) corners.push_back(edge ? edge->a : PointPtr());
        name.labels = DistinctLabels(corners);
    } else if (const auto* solid = dynamic_cast<const Polyhedron*>(&shape)) {
        name.kind = "polyhedron";
        name.labels = DistinctLabels({solid->vertices.begin(), solid->vertices.end()});
    } else if (const auto* round = dynamic_cast<const RoundSolid*>(&shape)) {
        name.kind = RoundKindKey(round->kind);
        name.labels =
            round->solid
                ? DistinctLabels({round->solid->vertices.begin(), round->solid->vertices.end()})
                : DistinctLabels(round->points);
    } else if (dynamic_cast<const CCoordinate*>(&shape)) {
        name.kind = "axes";
        return name;
    } else {
        name.kind = "other";
    }
    if (name.labels.empty()) name.number = NumberOf(shape);
    return name;
}

int ObjectNames::NumberOf(const Shape& shape) const {
    if (numbers.empty()) {
        Number(scene.points, numbers);
        Number(scene.lines, numbers);
        Number(scene.faces, numbers);
        Number(scene.polyhedra, numbers);
        Number(scene.rounds, numbers);
        Number(scene.others, numbers);
    }
    const auto found = numbers.find(&shape);
    return found == numbers.end() ? 0 : found->second;
}

std::string ChineseCaption(const ObjectName& name) {
    static const std::unordered_map<std::string, std::string> kinds = {
        {"point", "点"},          {"segment", "线段"},  {"face", "面"},
        {"polyhedron", "多面体"}, {"cylinder", "圆柱"}, {"cone", "圆锥"},
        {"frustum", "圆台"},      {"sphere", "球"},     {"circumsphere", "外接球"},
        {"insphere", "内切球"},   {"axes", "坐标系"},   {"other", "对象"}};
    const auto found = kinds.find(name.kind);
    std::string caption = found == kinds.end() ? name.kind : found->second;
    if (!name.labels.empty()) return caption + " " + name.labels;
    if (name.number > 0) return caption + " " + std::to_string(name.number);
    return caption;
}
