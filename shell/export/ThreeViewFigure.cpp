// Recording the three views of the engine's scene and laying them out.
#include "export/ThreeViewFigure.h"

#include <QCoreApplication>

#include "FigureRecorder.h"
#include "GameApi.h"
#include "ThreeViewPage.h"
#include "app/EngineStart.h"

namespace {

// How far from the world origin a view is recorded, in window pixels: far
// beyond any figure a class draws, and cutting off points without an answer
// as a window's edge does.
constexpr int Reach = 16384;

Figure AxisViewFigure(int view) {
    FigureRecorder recorder(QRect(-Reach, -Reach, 2 * Reach, 2 * Reach));
    GetGame().DrawAxisView(&recorder, view, 0, 0, Subpixels);
    return recorder.TakeFigure();
}

}  // namespace

Figure ThreeViewFigure(const QFont& titleFont) {
    StartEngineOnce();
    const AxisViewFigures views{AxisViewFigure(FrontAxisView), AxisViewFigure(LeftAxisView),
                                AxisViewFigure(TopAxisView)};
    const std::array<QString, 3> titles{QCoreApplication::translate("ThreeViews", "正视图"),
                                        QCoreApplication::translate("ThreeViews", "侧视图"),
                                        QCoreApplication::translate("ThreeViews", "俯视图")};
    return ThreeViewPage(views, titles, titleFont);
}
