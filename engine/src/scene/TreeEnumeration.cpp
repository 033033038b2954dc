// The object tree: the flat record list built from the scene, the walk over
// it, and selection by position in it.
#include <boost/pointer_cast.hpp>

#include "scene/Container.h"
#include "scene/ListMembership.h"
#include "scene/ObjectNames.h"
#include "scene/TreeList.h"

namespace {

// One level-1 record per member, each followed by the member's own parts.
template <class List>
void AppendRecords(const List& list, const char* tag) {
    for (const auto& shape : list) {
        TreeList().push_back({1, tag, shape});
        shape->AddChildrenToTree(1);
    }
}

// Appends `shape` (when it is of the list's kind, without a membership test)
// or takes out every entry of it.
template <class T>
void ApplySelection(std::list<boost::shared_ptr<T>>& list, const ShapePtr& shape, int select) {
    boost::shared_ptr<T> object = boost::dynamic_pointer_cast<T>(shape);
    if (!object) return;
    if (select != 0) {
        list.push_back(object);
    } else {
        RemoveAll(list, object);
    }
}

// Whether the object of record `index` is still in the scene: a scene object
// in its kind's list, a part of a solid while the solid is.
bool StillInScene(const Container& scene, std::size_t index) {
    const std::vector<TreeRecord>& list = TreeList();
    // A part's solid is the nearest level-1 record before it.
    while (index > 0 && list[index].level != 1) --index;
    const TreeRecord& record = list[index];
    if (record.tag == "PHD") return Contains(scene.polyhedra, record.shape);
    if (record.tag == "Round") return Contains(scene.rounds, record.shape);
    if (record.tag == "Plant") return Contains(scene.faces, record.shape);
    if (record.tag == "Line") return Contains(scene.lines, record.shape);
    if (record.tag == "Point") return Contains(scene.points, record.shape);
    return Contains(scene.others, record.shape);
}

}  // namespace

void Container::BuildTreeList() {
    TreeList().clear();
    AppendRecords(polyhedra, "PHD");
    AppendRecords(rounds, "Round");
    AppendRecords(faces, "Plant");
    AppendRecords(lines, "Line");
    AppendRecords(points, "Point");
    AppendRecords(others, "Other");
}

int Container::GetNextNode(int& level, std::string& tag, std::string& name, int& selected, int next,
                           int rebuild) {
    std::vector<TreeRecord>& list = TreeList();
    std::size_t& cursor = TreeCursor();
    if (next == 0) {
        if (rebuild != 0) BuildTreeList();
        cursor = 0;
    }
    if (cursor >= list.size()) return 0;
    const TreeRecord& record = list[cursor++];
    level = record.level;
    tag = record.tag;
    name = record.shape->GetName();
    selected = record.shape->IsSelected() ? 1 : 0;
    return 1;
}

int Container::SetSelect(std::string tag, std::string, int select, int index) {
    std::vector<TreeRecord>& list = TreeList();
    // Only positions of the current list name an object.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return 0;
    const ShapePtr shape = list[index].shape;
    shape->SetSelected(select != 0);
    // A deleted object stays listed until the next rebuild, but a selection
    // joins whatever it holds to the next construction: only its flag changes.
    if (!StillInScene(*this, static_cast<std::size_t>(index))) return 0;
    if (tag == "PHD") {
        ApplySelection(selectedPolyhedra, shape, select);
    } else if (tag == "Round") {
        ApplySelection(selectedRounds, shape, select);
    } else if (tag == "Plant") {
        ApplySelection(selectedFaces, shape, select);
    } else if (tag == "Line") {
        ApplySelection(selectedLines, shape, select);
    } else if (tag == "Point") {
        ApplySelection(selectedPoints, shape, select);
    } else if (tag == "Other") {
        ApplySelection(selectedOthers, shape, select);
    }
    return 0;
}

int Container::GetNodeNames(std::vector<ObjectName>& out) const {
    out.clear();
    const ObjectNames names(*this);
    for (const TreeRecord& record : TreeList()) out.push_back(names.Of(*record.shape));
    return static_cast<int>(out.size());
}
