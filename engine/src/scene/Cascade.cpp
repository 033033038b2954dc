// The objects a deletion takes with it, found over the scene's dependencies
// read backwards: from each object to what is computed from it.
#include "scene/Cascade.h"

#include <functional>
#include <utility>

#include "scene/Container.h"
#include "scene/SceneLinks.h"

namespace {

// Every object the members of the scene's lists are computed from, each
// numbered by the walk's marks, with an arc from each object to each object
// that goes when it goes.
class GoesWithGraph {
public:
    GoesWithGraph(const Container& scene, const WalkMarks& marks) : marks(marks) {
        for (const auto* list : {&scene.allShapes, &scene.others}) AddMembers(*list);
        AddMembers(scene.points);
        AddMembers(scene.lines);
        AddMembers(scene.faces);
        AddMembers(scene.polyhedra);
        AddMembers(scene.rounds);
        // Each node's parts and own parts are read once; the nodes they add
        // are read in their turn.
        std::size_t node = 0;
        const std::function<void(const ShapePtr&)> part = [&](const ShapePtr& p) {
            if (p) arcs.emplace_back(Node(*p), node);
        };
        const std::function<void(const ShapePtr&)> ownPart = [&](const ShapePtr& p) {
            if (p) arcs.emplace_back(node, Node(*p));
        };
        arcs.reserve(2 * nodes.size());
        for (; node < nodes.size(); ++node) {
            ForEachPart(*nodes[node], part);
            ForEachOwnPart(*nodes[node], ownPart);
        }
        Index();
    }

    // Marks in `goes` the members among `selected` and everything that goes
    // with them; returns how many members go.
    int Close(const std::vector<Shape*>& selected, std::vector<char>& goes) const {
        goes.assign(nodes.size(), 0);
        std::vector<std::size_t> pending;
        const auto mark = [&](std::size_t node) {
            if (goes[node]) return;
            goes[node] = 1;
            pending.push_back(node);
        };
        for (Shape* shape : selected)
            if (shape && marks.Met(*shape) && member[marks.PlaceOf(*shape)])
                mark(marks.PlaceOf(*shape));
        while (!pending.empty()) {
            const std::size_t node = pending.back();
            pending.pop_back();
            for (std::size_t arc = first[node]; arc < first[node + 1]; ++arc) mark(targets[arc]);
        }
        int going = 0;
        for (std::size_t node = 0; node < nodes.size(); ++node) going += goes[node] && member[node];
        return going;
    }

private:
    template <class List>
    void AddMembers(const List& list) {
        for (const auto& shape : list)
            if (shape) member[Node(*shape)] = 1;
    }

    std::size_t Node(Shape& shape) {
        if (marks.Meet(shape, nodes.size())) {
            nodes.push_back(&shape);
            member.push_back(0);
        }
        return marks.PlaceOf(shape);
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

    const WalkMarks& marks;
    std::vector<Shape*> nodes;
    std::vector<char> member;
    std::vector<std::pair<std::size_t, std::size_t>> arcs;
    std::vector<std::size_t> first;
    std::vector<std::size_t> targets;
};

template <class List>
void AppendRaw(const List& list, std::vector<Shape*>& into) {
    for (const auto& shape : list) into.push_back(shape.get());
}

}  // namespace

Deletion::Deletion(const Container& scene) {
    std::vector<Shape*> selected;
    AppendRaw(scene.selectedOthers, selected);
    AppendRaw(scene.selectedPoints, selected);
    AppendRaw(scene.selectedLines, selected);
    AppendRaw(scene.selectedFaces, selected);
    AppendRaw(scene.selectedPolyhedra, selected);
    AppendRaw(scene.selectedRounds, selected);
    if (selected.empty()) return;
    goingMembers = GoesWithGraph(scene, marks).Close(selected, goes);
}
