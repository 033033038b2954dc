// The object tree kept in step with the engine: rebuild from the engine's
// node list, check marks from its selection, and clicks sent back to it.
// The measure page follows the same changes: whenever the tree is rebuilt or
// its check marks refreshed, the selection or the scene may have changed.
#include <algorithm>

#include "GameApi.h"
#include "panel/ControlBar.h"
#include "panel/MeasurePage.h"
#include "panel/MyTree.h"
#include "panel/ObjectCaption.h"
#include "view/QuorixView.h"
#include "window/MainFrame.h"

namespace {

// One record of the engine's node list.
struct Node {
    int level;
    std::string tag;
    std::string name;
    int selected;
};

}  // namespace

// Every item gets both its texts and its check box before it joins the tree,
// and the items join in one call: a change to an item in the tree is reported
// as itemChanged, which the tree takes for the user ticking a box, and every
// row added alone would lay the tree out again. The tree is neither expanded
// nor scrolled; its columns are sized once.
void CMainFrame::FillTree() {
    tree->clear();
    nodeTable.clear();
    GameApi& game = GetGame();
    std::vector<Node> nodes;
    Node node{};
    for (int more = game.GetNextNode(node.level, node.tag, node.name, node.selected, 0, 1); more;
         more = game.GetNextNode(node.level, node.tag, node.name, node.selected, 1, 1))
        nodes.push_back(node);
    // Named along the list the walk has just built.
    std::vector<ObjectName> names;
    game.GetNodeNames(names);
    QList<QTreeWidgetItem*> topItems;
    QTreeWidgetItem* lastTopItem = nullptr;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Node& n = nodes[i];
        if (n.level != 1 && n.level != 2) continue;
        const QString caption = i < names.size() ? ObjectCaption(names[i]) : QString();
        auto* item = new QTreeWidgetItem(
            QStringList{caption, QString::fromStdString(n.tag + ":" + n.name)});
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable |
                       Qt::ItemIsEditable);
        item->setCheckState(0, n.selected ? Qt::Checked : Qt::Unchecked);
        // A part of a polyhedron goes under the polyhedron listed before it.
        if (n.level == 2 && lastTopItem) {
            lastTopItem->addChild(item);
        } else {
            topItems.append(item);
            if (n.level == 1) lastTopItem = item;
        }
        nodeTable.push_back({n.tag, n.name, item});
    }
    tree->addTopLevelItems(topItems);
    tree->FitColumns();
    controlBar->Measures()->Refresh();
}

void CMainFrame::RefreshChecks() {
    GameApi& game = GetGame();
    int level = 0;
    std::string tag, name;
    for (std::size_t i = 0; i < nodeTable.size(); ++i) {
        // Position 0 restarts the engine's walk; every later call delivers the next node.
        int selected = 0;
        game.GetNextNode(level, tag, name, selected, static_cast<int>(i), 0);
        tree->SetItemChecked(nodeTable[i].item, selected != 0);
    }
    controlBar->Measures()->Refresh();
}

void CMainFrame::OnTreeClickDeferred() {
    QTreeWidgetItem* current = tree->currentItem();
    const auto record = std::find_if(nodeTable.begin(), nodeTable.end(),
                                     [current](const NodeEntry& e) { return e.item == current; });
    if (record != nodeTable.end()) {
        const int selected = current->checkState(0) == Qt::Checked ? 1 : 0;
        GetGame().SetSelect(record->tag, record->name, selected,
                            static_cast<int>(record - nodeTable.begin()));
    }
    // Also reached without input (an assistive tool ticking the box).
    view->WakeFrames();
    RefreshChecks();
}
