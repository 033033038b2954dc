// The point dialog: three coordinate boxes and a name, with labelled fields
// so that assistive tools read them.
#include "dialogs/PointDialog.h"

#include <cmath>

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Edits a point's coordinates and name without losing precision the boxes cannot show. SetValues
// stores both the floats it was given and what the boxes made of them; Coordinate and Changed
// compare against the latter to tell an edit from mere rounding. CheckCoordinates runs after each
// change and enables the OK button only when the editable coordinates are within the limit.
QDoubleSpinBox* CoordinateBox(const QString& objectName, QWidget* parent) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(objectName);
    box->setRange(-CPointDialog::CoordinateLimit, CPointDialog::CoordinateLimit);
    box->setDecimals(4);
    box->setSingleStep(0.5);
    box->setAccelerated(true);
    return box;
}

}  // namespace

CPointDialog::CPointDialog(const QString& title, QWidget* parent)
    : QDialog(parent),
      boxes{CoordinateBox(QStringLiteral("pointX"), this),
            CoordinateBox(QStringLiteral("pointY"), this),
            CoordinateBox(QStringLiteral("pointZ"), this)},
      name(new QLineEdit(this)),
      note(new QLabel(this)) {
    setObjectName(QStringLiteral("pointDialog"));
    setWindowTitle(title);
    name->setObjectName(QStringLiteral("pointName"));

    note->setObjectName(QStringLiteral("pointNote"));
    note->setWordWrap(true);
    note->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText(tr("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("&X:"), boxes[0]);
    form->addRow(QStringLiteral("&Y:"), boxes[1]);
    form->addRow(QStringLiteral("&Z:"), boxes[2]);
    form->addRow(tr("名称(&N):"), name);
    form->addRow(note);
    form->addRow(buttons);
    // Connected only after the note and the OK button exist, because CheckCoordinates uses both.
    for (QDoubleSpinBox* box : boxes)
        connect(box, &QDoubleSpinBox::valueChanged, this, &CPointDialog::CheckCoordinates);
}

void CPointDialog::CheckCoordinates() {
    // A dependent point's coordinates are only shown; NaN fails the test too.
    bool placeable = true;
    // Tests Coordinate rather than the box's value: a box clamps an out-of-range number to its
    // limit, but the untouched original is what would be returned. Read-only axes are exempt,
    // since the user could not correct them.
    for (int axis = 0; axis < 3; ++axis)
        if (!boxes[axis]->isReadOnly() && !(std::fabs(Coordinate(axis)) <= CoordinateLimit))
            placeable = false;
    note->setText(placeable ? QString()
                            : tr("坐标超出 ±%1 的范围或不是数，无法放置点：请改为范围内的值。")
                                  .arg(CoordinateLimit));
    note->setVisible(!placeable);
    ok->setEnabled(placeable);
}

void CPointDialog::SetValues(float x, float y, float z, const QString& text) {
    const float values[3] = {x, y, z};
    for (int axis = 0; axis < 3; ++axis) {
        given[axis] = values[axis];
        boxes[axis]->setValue(values[axis]);
        // Read back after setValue, because the box rounds to four decimals and clamps. Given
        // 0.123456, it holds 0.1235, and that is the value later comparisons need.
        shown[axis] = boxes[axis]->value();
    }
    givenName = text;
    name->setText(text);
    // Needed even though the boxes signal changes: setValue stays silent when the rounded value is
    // the same, and a signal sent during the loop sees axes that are not yet updated.
    CheckCoordinates();
}

void CPointDialog::SetCoordinatesEditable(bool editable) {
    for (QDoubleSpinBox* box : boxes) box->setReadOnly(!editable);
    if (!editable) name->setFocus();
    // Read-only axes are skipped by the check, so switching the mode can change its verdict
    // without any value changing.
    CheckCoordinates();
}

float CPointDialog::Coordinate(int axis) const {
    const double value = boxes[axis]->value();
    // Exact comparison works because both numbers come from the same box. With 0.123456 given and
    // 0.1235 shown, an untouched box returns 0.123456; typing 0.2 returns 0.2. Retyping 0.1235
    // counts as untouched.
    return value == shown[axis] ? given[axis] : static_cast<float>(value);
}

float CPointDialog::X() const { return Coordinate(0); }
float CPointDialog::Y() const { return Coordinate(1); }
float CPointDialog::Z() const { return Coordinate(2); }
QString CPointDialog::Name() const { return name->text(); }

// Compares with the shown values, not the given ones, so rounding alone is no change, and neither
// is an edit that was typed back.
bool CPointDialog::Changed() const {
    for (int axis = 0; axis < 3; ++axis)
        if (boxes[axis]->value() != shown[axis]) return true;
    return name->text() != givenName;
}
