// Deferred click handling and rejected label edits of the object tree.
#include "panel/MyTree.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace {

// Labels can be edited on screen, but what was typed is read and dropped: the
// item keeps its text, which names the engine's object.
class RejectingLabelDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
};

}  // namespace

CMyTree::CMyTree(QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("objectTree"));
    setAccessibleName(tr("选择器"));
    setHeaderHidden(true);
    // The name a teacher would use, then the engine's own text of each node.
    setColumnCount(2);
    // Hidden, but assistive tools read the columns' names.
    setHeaderLabels({tr("名称"), tr("对象")});
    // Sized by FitColumns, not by Qt at every change of a row: a tree of
    // tens of thousands of rows would be measured again row by row.
    header()->setSectionResizeMode(QHeaderView::Interactive);
    connect(this, &QTreeView::expanded, this, &CMyTree::FitColumns);
    setRootIsDecorated(true);
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    setItemDelegate(new RejectingLabelDelegate(this));
    deferredClick.setSingleShot(true);
    deferredClick.setInterval(0);
    connect(&deferredClick, &QTimer::timeout, this, &CMyTree::clickHandled);
    connect(this, &QTreeWidget::itemChanged, this, &CMyTree::OnItemChanged);
}

void CMyTree::SetItemChecked(QTreeWidgetItem* item, bool checked) {
    const Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
    if (item->checkState(0) == state) return;
    settingChecks = true;
    item->setCheckState(0, state);
    settingChecks = false;
}

void CMyTree::FitColumns() {
    for (int column = 0; column < columnCount(); ++column) resizeColumnToContents(column);
}

void CMyTree::mouseReleaseEvent(QMouseEvent* event) {
    // The base class toggles a clicked check box; the handling follows once
    // that is done, for the item under the mouse (a click on a check box
    // alone would not make its item the current one).
    QTreeWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    if (QTreeWidgetItem* hit = itemAt(event->position().toPoint())) setCurrentItem(hit);
    deferredClick.start();
}

void CMyTree::OnItemChanged(QTreeWidgetItem* item, int) {
    // Check boxes also change by the space key or through accessibility tools;
    // those changes go to the engine like clicks.
    if (settingChecks) return;
    setCurrentItem(item);
    deferredClick.start();
}
