// The export options dialog: standard widgets with labels tied to them, so
// screen readers name every field.
#include "export/ExportDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

// Shows the export options in a form and hands back an edited copy. The constructor loads the
// given options into the widgets and ties the margin field to the fit check box; Ok and Cancel
// only end the dialog with its result. Options() then starts from the stored copy and overwrites
// what the widgets offered, so fields without a widget pass through unchanged.
ExportDialog::ExportDialog(const FigureOptions& options, FigureFormat format, QWidget* parent)
    : QDialog(parent),
      initial(options),
      lineWidth(new QDoubleSpinBox(this)),
      fitToContent(new QCheckBox(tr("适应内容(&F)"), this)),
      margin(new QSpinBox(this)),
      scale(new QComboBox(this)),
      transparent(new QCheckBox(tr("透明背景(&T)"), this)) {
    setWindowTitle(tr("导出图形"));
    // The range comes before the value, because a spin box clamps setValue to the range it has at
    // that moment.
    lineWidth->setRange(MinLineWidth, MaxLineWidth);
    lineWidth->setSingleStep(0.25);
    lineWidth->setSuffix(tr(" 像素"));
    lineWidth->setValue(options.style.lineWidth);
    fitToContent->setChecked(options.fitToContent);
    fitToContent->setToolTip(tr("图形只取有内容的部分，否则与视图一样大"));
    margin->setRange(0, MaxMargin);
    margin->setSuffix(tr(" 像素"));
    margin->setValue(options.margin);
    // Set by hand once, since toggled fires only on a later change.
    margin->setEnabled(options.fitToContent);
    connect(fitToContent, &QCheckBox::toggled, margin, &QWidget::setEnabled);
    for (int factor : {1, 2, 4}) scale->addItem(QStringLiteral("%1×").arg(factor), factor);
    // findData gives -1 for a factor not in the list, and qMax turns that into the first entry: a
    // scale of 3 shows as 1×.
    scale->setCurrentIndex(qMax(0, scale->findData(options.scale)));
    transparent->setChecked(options.transparent);
    const bool png = format == FigureFormat::Png;
    scale->setEnabled(png);
    transparent->setEnabled(png);

    auto* form = new QFormLayout;
    form->addRow(tr("线宽(&W)："), lineWidth);
    form->addRow(QString(), fitToContent);
    form->addRow(tr("边距(&M)："), margin);
    form->addRow(tr("PNG 放大(&S)："), scale);
    form->addRow(QString(), transparent);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("导出"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    setLayout(form);
}

FigureOptions ExportDialog::Options() const {
    FigureOptions options = initial;
    options.style.lineWidth = lineWidth->value();
    options.fitToContent = fitToContent->isChecked();
    options.margin = margin->value();
    // For formats other than PNG the box is disabled and the incoming scale stays, even if the
    // list could not show it.
    if (scale->isEnabled()) options.scale = scale->currentData().toInt();
    if (transparent->isEnabled()) options.transparent = transparent->isChecked();
    return options;
}
