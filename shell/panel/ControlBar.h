// The docking panel "控制条" on the right of the main window: tabs along its
// bottom edge, the object tree as the first page and the measures of the
// selection as the second.
#pragma once

#include <QDockWidget>

class CMeasurePage;
class CMyTree;

class CControlBar : public QDockWidget {
    Q_OBJECT

public:
    static constexpr int DefaultWidth = 230;

    // The panel takes `tree` as its first page.
    CControlBar(CMyTree* tree, QWidget* parent);

    CMeasurePage* Measures() const { return measures; }

private:
    CMeasurePage* measures;
};
