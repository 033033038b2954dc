// The docking panel "控制条" on the right of the main window: tabs along its
// bottom edge, the object tree as the first page and a plain second page.
#pragma once

#include <QDockWidget>

class CMyTree;

class CControlBar : public QDockWidget {
    Q_OBJECT

public:
    static constexpr int DefaultWidth = 230;

    // The panel takes `tree` as its first page.
    CControlBar(CMyTree* tree, QWidget* parent);
};
