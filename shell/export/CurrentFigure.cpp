// Recording the engine's scene for a still picture.
#include "export/CurrentFigure.h"

#include <algorithm>

#include "app/EngineStart.h"
#include "FigureRecorder.h"
#include "GameApi.h"

namespace {

// How far from the view origin the whole scene is recorded, in window
// pixels: half way to where points without an answer are drawn (100000
// units out), so that every point with an answer, which lies within
// MaximumCoordinate of the world origin, is inside and none without one.
// Capped so that the area in sub-pixels stays well inside the int range; at
// the cap the reach is still more than a picture can be wide.
int WholeSceneReach() {
    State view{};
    GetGame().GetView(view);
    const long long unit = std::max(1, std::min(view.unitX, view.unitY));
    constexpr long long cap = 1LL << 25;
    return static_cast<int>(std::min(50000LL * unit, cap));
}

}  // namespace

Figure CurrentFigure(const QSize& window, bool wholeScene) {
    StartEngineOnce();
    const QRect windowArea(QPoint(-window.width() / 2, -window.height() / 2), window);
    const int reach = wholeScene ? WholeSceneReach() : 0;
    FigureRecorder recorder(wholeScene ? QRect(-reach, -reach, 2 * reach, 2 * reach) : windowArea);
    GetGame().DrawInto(&recorder, 0, 0, Subpixels);
    Figure figure = recorder.TakeFigure();
    figure.canvas = windowArea;
    return figure;
}
