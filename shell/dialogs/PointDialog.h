// The small dialog of a point typed by hand: world coordinates x, y, z and
// the name its label shows. "坐标点..." opens it empty for a new point,
// "修改当前点..." with the current point's values.
#pragma once

#include <QDialog>
#include <QString>

#include "GameApi.h"

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CPointDialog : public QDialog {
    Q_OBJECT

public:
    // Coordinates as far out as the engine places a point (it refuses
    // anything beyond, or not a number).
    static constexpr double CoordinateLimit = MaximumCoordinate;

    CPointDialog(const QString& title, QWidget* parent = nullptr);

    // Shows a point's values. A coordinate the user leaves alone is given
    // back exactly, not as the box rounds it.
    void SetValues(float x, float y, float z, const QString& name);
    // A dependent point's position follows its parents: it is shown, not edited.
    void SetCoordinatesEditable(bool editable);

    float X() const;
    float Y() const;
    float Z() const;
    QString Name() const;
    // Whether anything differs from what SetValues showed.
    bool Changed() const;

private:
    float Coordinate(int axis) const;
    // Says why "确定" is off while a coordinate given by SetValues (a point
    // from an older document) lies beyond the limit and is left as it is: the
    // engine would not place the point there.
    void CheckCoordinates();

    QDoubleSpinBox* boxes[3];
    QLineEdit* name;
    QLabel* note;
    QPushButton* ok;
    // The values SetValues was given, and what the boxes showed of them.
    float given[3] = {0, 0, 0};
    double shown[3] = {0, 0, 0};
    QString givenName;
};
