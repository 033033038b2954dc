// Recording the engine's scene for a still picture.
#include "export/CurrentFigure.h"

#include "app/EngineStart.h"
#include "FigureRecorder.h"
#include "GameApi.h"

Figure CurrentFigure(const QSize& canvas) {
    StartEngineOnce();
    FigureRecorder recorder(QRect(QPoint(0, 0), canvas));
    GetGame().DrawInto(&recorder, canvas.width() / 2, canvas.height() / 2, Subpixels);
    return recorder.TakeFigure();
}
