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

void CMainFrame::FillTree() {
    tree->clear();
    nodeTable.clear();
    lastTopItem = nullptr;
    GameApi& game = GetGame();
    int level = 0, selected = 0;
    std::string tag, name;
    for (int more = game.GetNextNode(level, tag, name, selected, 0, 1); more;
         more = game.GetNextNode(level, tag, name, selected, 1, 1))
        InsertNode(level, tag, name, selected);
    std::vector<ObjectName> names;
    game.GetNodeNames(names);
    for (std::size_t i = 0; i < names.size() && i < nodeTable.size(); ++i)
        nodeTable[i].item->setText(1, ObjectCaption(names[i]));
    controlBar->Measures()->Refresh();
}

void CMainFrame::InsertNode(int level, const std::string& tag, const std::string& name,
                            int selected) {
    if (level != 1 && level != 2) return;
    auto* item = new QTreeWidgetItem(QStringList(QString::fromStdString(tag + ":" + name)));
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable |
                   Qt::ItemIsEditable);
    item->setCheckState(0, selected ? Qt::Checked : Qt::Unchecked);
    // A part of a polyhedron goes under the polyhedron listed before it.
    if (level == 2 && lastTopItem) {
        lastTopItem->addChild(item);
    } else {
        tree->addTopLevelItem(item);
        if (level == 1) lastTopItem = item;
    }
    nodeTable.push_back({tag, name, item});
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
