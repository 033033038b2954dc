// The object tree: a tree widget with a check box on every item. A click is
// handled only after the tree has finished with it (the check box toggled),
// from a zero-interval timer, and then reported as clickHandled.
#pragma once

#include <QTimer>
#include <QTreeWidget>

class CMyTree : public QTreeWidget {
    Q_OBJECT

public:
    explicit CMyTree(QWidget* parent = nullptr);

    // Sets an item's check box without reporting it as the user's change.
    void SetItemChecked(QTreeWidgetItem* item, bool checked);
    // Each column as wide as the texts it shows; called once the tree is
    // filled, and again when an item is expanded.
    void FitColumns();

signals:
    // A click (or a check box changed by keyboard or assistive tool) has been
    // handled by the tree; its current item is the one it concerned.
    void clickHandled();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void OnItemChanged(QTreeWidgetItem* item, int column);

    QTimer deferredClick;
    bool settingChecks = false;
};
