// Builds the panel: dock on the right only, closable, with two tab pages.
#include "ControlBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "MyTree.h"
#include "ShellIcons.h"

namespace {

// The second page holds no function: two buttons that do nothing and a note.
QWidget* CreateSecondPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("secondPage"));
    // Without this a plain child widget does not paint its Window colour, and the palette set
    // below would not show.
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, QColor(0xD4, 0xD0, 0xC8));
    page->setPalette(palette);

    auto* buttons = new QHBoxLayout;
    // The leading stretch takes the spare width, which pushes both buttons to the right edge.
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("确定"), page);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    auto* cancel = new QPushButton(QStringLiteral("取消"), page);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(page);
    // The row becomes a child of the page's layout, so the page owns it along with its widgets.
    layout->addLayout(buttons);
    layout->addWidget(new QLabel(QStringLiteral("TODO: 在此放置控件。"), page));
    layout->addStretch();
    return page;
}

}  // namespace

CControlBar::CControlBar(CMyTree* tree, QWidget* parent)
    : QDockWidget(QStringLiteral("控制条"), parent) {
    // QMainWindow identifies docks by object name when it saves and restores its state, so
    // changing this name loses the stored placement.
    setObjectName(QStringLiteral("controlBar"));
    // The panel can float anywhere, but it docks only on the right.
    setAllowedAreas(Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("controlTabs"));
    tabs->setTabPosition(QTabWidget::South);
    // addTab reparents the tree, so from here on the tab widget owns it and deletes it; the caller
    // must not.
    tabs->addTab(tree, QStringLiteral("选择器"));
    tabs->addTab(CreateSecondPage(), ShellIcons::SecondPage(), QStringLiteral("第二页"));
    tabs->setCurrentIndex(0);
    setWidget(tabs);
}
