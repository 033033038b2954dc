// The geometry view: a widget that drives one engine frame per tick of a
// zero-interval timer and forwards the mouse to the engine's 3-D cursor.
#pragma once

#include <QTimer>
#include <QWidget>

class IRendox;

class CQuorixView : public QWidget {
    Q_OBJECT

public:
    explicit CQuorixView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private slots:
    void Tick();

private:
    // Loads the surface library by name, beside the program or in the
    // installed library folder, and makes the surface for this widget.
    IRendox* LoadSurface();

    QTimer frameTimer;
    IRendox* surface = nullptr;
    bool engineStarted = false;
    bool surfaceMissing = false;
};
