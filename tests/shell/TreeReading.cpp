// The object tree in tree order: every item before its children.
#include "TreeReading.h"

#include <QTreeWidget>

namespace {

// The parent is appended before the recursion, and siblings keep their order. All readers below
// share this order, so one index means the same item in texts, checks and lookups.
void CollectItems(QTreeWidgetItem* item, QList<QTreeWidgetItem*>& items) {
    items.append(item);
    for (int i = 0; i < item->childCount(); ++i) CollectItems(item->child(i), items);
}

QList<QTreeWidgetItem*> ItemsInTreeOrder(const QTreeWidget& tree) {
    QList<QTreeWidgetItem*> items;
    for (int i = 0; i < tree.topLevelItemCount(); ++i) CollectItems(tree.topLevelItem(i), items);
    return items;
}

int Depth(const QTreeWidgetItem* item) {
    int depth = 0;
    // A top-level item has depth 0, its child 1, so a grandchild's text gets four spaces.
    for (; item->parent(); item = item->parent()) ++depth;
    return depth;
}

}  // namespace

QStringList TreeTexts(const QTreeWidget& tree, int column) {
    QStringList texts;
    for (QTreeWidgetItem* item : ItemsInTreeOrder(tree))
        texts.append(QString(2 * Depth(item), ' ') + item->text(column));
    return texts;
}

QList<bool> TreeChecks(const QTreeWidget& tree) {
    QList<bool> checks;
    for (QTreeWidgetItem* item : ItemsInTreeOrder(tree))
        checks.append(item->checkState(0) == Qt::Checked);
    return checks;
}

QTreeWidgetItem* ItemInTreeOrder(const QTreeWidget& tree, int index) {
    // An index outside the list, negative ones included, gives null.
    return ItemsInTreeOrder(tree).value(index);
}
