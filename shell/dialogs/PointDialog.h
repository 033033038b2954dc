// The small dialog of a point typed by hand: world coordinates x, y, z and
// the name its label shows. "坐标点..." opens it empty for a new point,
// "修改当前点..." with the current point's values.
#pragma once

#include <QDialog>
#include <QString>

class QDoubleSpinBox;
class QLineEdit;

class CPointDialog : public QDialog {
    Q_OBJECT

public:
    // Coordinates as far out as a figure sensibly goes; the engine keeps
    // 100000 for points that have no position.
    static constexpr double CoordinateLimit = 10000.0;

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

    // The name to offer after `last`: the next letter after a single letter
    // A–Y (a–y), "A" at first, otherwise `last` again.
    static QString NameAfter(const QString& last);

private:
    float Coordinate(int axis) const;

    QDoubleSpinBox* boxes[3];
    QLineEdit* name;
    // The values SetValues was given, and what the boxes showed of them.
    float given[3] = {0, 0, 0};
    double shown[3] = {0, 0, 0};
    QString givenName;
};
