// The objects a deletion takes with it, found over the scene's dependencies
// read backwards: from each object to what is computed from it.
#include "scene/Cascade.h"

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "scene/Container.h"
#include "scene/SceneLinks.h"

namespace {

// Every object the members of the scene's lists are computed from, with an
// arc from each object to each object that goes when it goes.
class GoesWithGraph {
public:
    explicit GoesWithGraph(const Container& scene) {
        for (const auto* list : {&scene.allShapes, &scene.others}) AddMembers(*list);
        AddMembers(scene.points);
        AddMembers(scene.lines);
        AddMembers(scene.faces);
        AddMembers(scene.polyhedra);
        AddMembers(scene.rounds);
        // Each node's parts and own parts are read once; the nodes they add
        // are read in their turn.
        for (std::size_t node = 0; node < nodes.size(); ++node) {
            Shape& shape = *nodes[node];
            ForEachPart(shape, [&](const ShapePtr& part) {
                if (part) arcs.emplace_back(Node(part.get()), node);
            });
            ForEachOwnPart(shape, [&](const ShapePtr& part) {
                if (part) arcs.emplace_back(node, Node(part.get()));
            });
        }
        Index();
    }

    // The members among `selected` and everything that goes with them.
    template <class Selection>
    std::unordered_set<const Shape*> Closure(const Selection& selections) const {
        std::vector<char> goes(nodes.size(), 0);
        std::vector<std::size_t> pending;
        const auto mark = [&](std::size_t node) {
            if (goes[node]) return;
            goes[node] = 1;
            pending.push_back(node);
        };
        for (const Shape* shape : selections) {
            const auto found = index.find(shape);
            if (found != index.end() && member[found->second]) mark(found->second);
        }
        while (!pending.empty()) {
            const std::size_t node = pending.back();
            pending.pop_back();
            for (std::size_t arc = first[node]; arc < first[node + 1]; ++arc) mark(targets[arc]);
        }
        std::unordered_set<const Shape*> gone;
        for (std::size_t node = 0; node < nodes.size(); ++node)
            if (goes[node]) gone.insert(nodes[node]);
        return gone;
    }

private:
    template <class List>
    void AddMembers(const List& list) {
        for (const auto& shape : list)
            if (shape) member[Node(shape.get())] = 1;
    }

    std::size_t Node(Shape* shape) {
        const auto added = index.emplace(shape, nodes.size());
        if (added.second) {
            nodes.push_back(shape);
            member.push_back(0);
        }
        return added.first->second;
    }

    // The arcs grouped by their source: those of node n are targets[first[n]
    // .. first[n + 1]).
    void Index() {
        first.assign(nodes.size() + 1, 0);
        for (const auto& arc : arcs) ++first[arc.first + 1];
        for (std::size_t n = 0; n < nodes.size(); ++n) first[n + 1] += first[n];
        targets.resize(arcs.size());
        std::vector<std::size_t> next(first.begin(), first.end() - 1);
        for (const auto& arc : arcs) targets[next[arc.first]++] = arc.second;
        std::vector<std::pair<std::size_t, std::size_t>>().swap(arcs);
    }

    std::unordered_map<const Shape*, std::size_t> index;
    std::vector<Shape*> nodes;
    std::vector<char> member;
    std::vector<std::pair<std::size_t, std::size_t>> arcs;
    std::vector<std::size_t> first;
    std::vector<std::size_t> targets;
};

template <class List>
void AppendRaw(const List& list, std::vector<const Shape*>& into) {
    for (const auto& shape : list) into.push_back(shape.get());
}

}  // namespace

std::unordered_set<const Shape*> DeletedWithSelection(const Container& scene) {
    std::vector<const Shape*> selected;
    AppendRaw(scene.selectedOthers, selected);
    AppendRaw(scene.selectedPoints, selected);
    AppendRaw(scene.selectedLines, selected);
    AppendRaw(scene.selectedFaces, selected);
    AppendRaw(scene.selectedPolyhedra, selected);
    AppendRaw(scene.selectedRounds, selected);
    if (selected.empty()) return {};
    return GoesWithGraph(scene).Closure(selected);
}
