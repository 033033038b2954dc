// Builds the panel: dock on the right only, closable, with the object tree
// and the measures as its two tab pages.
#include "panel/ControlBar.h"

#include <QTabWidget>

#include "panel/MeasurePage.h"
#include "panel/MyTree.h"
#include "app/ShellIcons.h"

CControlBar::CControlBar(CMyTree* tree, QWidget* parent)
    : QDockWidget(tr("控制条"), parent), measures(new CMeasurePage) {
    setObjectName(QStringLiteral("controlBar"));
    setAllowedAreas(Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("controlTabs"));
    tabs->setTabPosition(QTabWidget::South);
    tabs->addTab(tree, tr("选择器"));
    tabs->addTab(measures, ShellIcons::MeasurePage(), tr("度量"));
    tabs->setCurrentIndex(0);
    setWidget(tabs);
}
