// Turning and zooming the view with the mouse: a drag with the middle button
// (or with Shift and the left button) turns the view, the wheel zooms it.
// Neither is a change of the figure: the document stays as it was.
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/EngineStart.h"
#include "GameApi.h"
#include "view/QuorixView.h"

namespace {

// An angle index 0..3599 as -1800..1799, so that elevations below the ground
// plane compare as negative.
int Signed(int angle) { return angle >= 1800 ? angle - 3600 : angle; }

// `unit` scaled by `factor`, at least one pixel per unit further in the
// direction of the factor, and within the view's bounds.
int Zoomed(int unit, double factor) {
    long zoomed = std::lround(unit * factor);
    if (zoomed == unit) zoomed += factor > 1.0 ? 1 : -1;
    return static_cast<int>(std::clamp<long>(zoomed, CQuorixView::SmallestUnit,
                                             CQuorixView::LargestUnit));
}

}  // namespace

bool CQuorixView::StartsTurn(const QMouseEvent& event) {
    return event.button() == Qt::MiddleButton ||
           (event.button() == Qt::LeftButton && event.modifiers().testFlag(Qt::ShiftModifier));
}

void CQuorixView::BeginTurn(const QMouseEvent& event) {
    StartEngineOnce();
    State view{};
    GetGame().GetView(view);
    turn = {event.button(), event.position().toPoint(), view.azimuth, Signed(view.elevation)};
}

void CQuorixView::TurnTo(const QPoint& position) {
    const QPoint moved = position - turn.start;
    // The figure follows the mouse: dragging right turns its front to the
    // right, dragging down tips its top toward the viewer. The view never
    // turns over the top or under the bottom, where up would become down.
    const int azimuth = turn.azimuth - TurnTenthsPerPixel * moved.x();
    const int elevation = std::clamp(turn.elevation + TurnTenthsPerPixel * moved.y(), -900, 900);
    GetGame().SetView(azimuth, elevation, 0);
}

void CQuorixView::wheelEvent(QWheelEvent* event) {
    const int eighthsOfDegree = event->angleDelta().y();
    if (eighthsOfDegree == 0) return;
    StartEngineOnce();
    State view{};
    GetGame().GetView(view);
    // One notch of an ordinary wheel is 120; finer wheels send parts of it.
    const double factor = std::pow(ZoomPerNotch, eighthsOfDegree / 120.0);
    GetGame().SetUnit(Zoomed(view.unitX, factor), Zoomed(view.unitY, factor));
    event->accept();
}
