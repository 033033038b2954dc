// Layout of the About box.
#include "dialogs/AboutDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "app/ShellIcons.h"

// Builds a small fixed-size dialog in its constructor, with the widgets owned by the dialog
// through Qt's parent mechanism.
CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("aboutBox"));
    setWindowTitle(tr("关于 Quorix"));

    auto* icon = new QLabel(this);
    icon->setPixmap(ShellIcons::Application().pixmap(32, 32));
    icon->setAccessibleName(QStringLiteral("Quorix"));
    auto* version = new QLabel(QStringLiteral("Quorix Version 1.0"), this);
    auto* about = new QLabel(tr("立体几何图形的构建与观察"), this);

    auto* ok = new QPushButton(tr("确定"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->setHorizontalSpacing(16);
    // The icon spans two rows, so the version and the description stack beside it.
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(version, 0, 1);
    layout->addWidget(about, 1, 1);
    layout->addWidget(ok, 0, 2, Qt::AlignTop);
    // Ties the dialog to the layout's size hint: it fits the translated text and cannot be resized
    // by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
