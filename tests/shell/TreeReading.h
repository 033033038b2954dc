// Reading the object tree in tree order, for the main-window tests and for the
// driver that the recovery test loads into the program.
#pragma once

#include <QList>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

// Item texts of a column in tree order (the name a teacher uses, or in
// column 1 the engine's "tag:name"); a child is indented by two spaces.
QStringList TreeTexts(const QTreeWidget& tree, int column = 0);
// Check states in tree order.
QList<bool> TreeChecks(const QTreeWidget& tree);
// The item at `index` in tree order.
QTreeWidgetItem* ItemInTreeOrder(const QTreeWidget& tree, int index);
