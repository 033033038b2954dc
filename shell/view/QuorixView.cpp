// The geometry view: frames, the drawing surface and mouse forwarding.
#include "view/QuorixView.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QStyleHints>

#include "GameApi.h"
#include "app/EngineStart.h"
#include "view/SurfaceLoader.h"

CQuorixView::CQuorixView(const QString& surfaceLibrary, QWidget* parent)
    : QWidget(parent), surfaceLibrary(surfaceLibrary) {
    setObjectName(QStringLiteral("geometryView"));
    setAccessibleName(tr("图形视图"));
    // Every move reaches the engine, which alone knows whether a button is
    // held and ignores the moves while none is; the view keeps no state for it.
    setMouseTracking(true);
    // The drawing surface paints the picture; the view only fills what it has not covered.
    setAttribute(Qt::WA_OpaquePaintEvent);
    frameTimer.setInterval(FramePeriodMs);
    connect(&frameTimer, &QTimer::timeout, this, &CQuorixView::OnFrameTick);
    qApp->installEventFilter(this);
}

bool CQuorixView::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::Drop:
            WakeFrames();
            break;
        default:
            break;
    }
    return false;
}

void CQuorixView::WakeFrames() {
    if (framesStarted && !surfaceMissing && !frameTimer.isActive()) frameTimer.start();
}

bool CQuorixView::FrameWanted() const {
    if (frameOwed || turn.button != Qt::NoButton) return true;
    if (QGuiApplication::mouseButtons() != Qt::NoButton) return true;
    GameApi& game = GetGame();
    unsigned long long geometry = 0, appearance = 0, document = 0;
    game.GetChangeCounts(geometry, appearance, document);
    return geometry != drawnGeometry || appearance != drawnAppearance || game.AnimationRunning();
}

void CQuorixView::OnFrameTick() {
    // Nothing moves: no frame, and no tick until the next input or command.
    // The window repaints itself from the kept picture meanwhile.
    if (FrameWanted())
        RunFrame();
    else
        frameTimer.stop();
}

void CQuorixView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    frameOwed = true;
    WakeFrames();
}

CQuorixView::~CQuorixView() {
    if (surface) surface->ReleaseSurfaces();
}

void CQuorixView::RunFrame() {
    if (!surface && !surfaceMissing) {
        surface = AcquireSurface(reinterpret_cast<std::intptr_t>(this), surfaceLibrary);
        if (!surface) {
            // Retrying every tick would only repeat the failure: the library does
            // not appear while the program runs.
            surfaceMissing = true;
            frameTimer.stop();
            update();
            // Reported from the event loop: this may run inside a paint, where
            // no window should be opened.
            const QString message =
                tr("找不到绘图库 lib%1.so，图形无法显示。\n其他功能照常可用。").arg(surfaceLibrary);
            QMetaObject::invokeMethod(
                this, [this, message] { emit surfaceUnavailable(message); }, Qt::QueuedConnection);
        }
    }
    StartEngineOnce();
    const QRect area = rect();
    if (!surface || area.isEmpty()) return;
    // Remaking the back buffer costs an allocation; the engine needs it only
    // when the size changed.
    if (area != surfaceRect && surface->CreateSurfaces(0, 0, area.width(), area.height()))
        surfaceRect = area;
    GameApi& game = GetGame();
    game.SetRendox(surface);
    game.Origin(area.width() / 2, area.height() / 2);
    game.Go();
    frameOwed = false;
    // Counted after the frame: a frame that moved something itself (an
    // animation step, a plane settling) is followed by another.
    unsigned long long document = 0;
    game.GetChangeCounts(drawnGeometry, drawnAppearance, document);
    emit framePresented();
}

QImage CQuorixView::CurrentPicture() const {
    if (!surface) return QImage();
    int width = 0, height = 0, pitch = 0;
    const unsigned char* pixels = surface->FrontPixels(width, height, pitch);
    if (!pixels) return QImage();
    QImage picture = QImage(pixels, width, height, pitch, QImage::Format_RGB32).copy();
    // Lines leave the top byte 0; an RGB32 image expects 0xFF there.
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<quint32*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) row[x] |= 0xFF000000u;
    }
    return picture;
}

void CQuorixView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (surfaceMissing) {
        painter.fillRect(rect(), Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, tr("没有绘图库，无法显示图形。"));
        return;
    }
    // The first paint starts the frames. The first frame is drawn right
    // here, at the view's final size, so that the first paint already shows
    // a picture. Later paints show the kept picture, which the surface paints
    // itself: they run no frame.
    const bool firstPaint = !framesStarted;
    if (firstPaint) {
        framesStarted = true;
        frameTimer.start();
        RunFrame();
    }
    int width = 0, height = 0, pitch = 0;
    const unsigned char* pixels = surface ? surface->FrontPixels(width, height, pitch) : nullptr;
    // The surface paints its frames before this handler runs; on the first
    // paint the frame came too late for that.
    if (firstPaint && pixels)
        painter.drawImage(0, 0, QImage(pixels, width, height, pitch, QImage::Format_RGB32));
    // Until a frame of the current size exists, the rest of the view is white.
    const QRegion uncovered = QRegion(rect()) - QRect(0, 0, pixels ? width : 0, height);
    for (const QRect& part : uncovered) painter.fillRect(part, Qt::white);
}

void CQuorixView::mousePressEvent(QMouseEvent* event) {
    if (turn.button != Qt::NoButton) return;
    if (StartsTurn(*event)) {
        BeginTurn(*event);
        return;
    }
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        if (IsSecondPressOfDoubleClick(*event)) {
            holdingDoubleClick = true;
            return;
        }
        lastLeftPress = {event->timestamp(), p};
        std::string name = "A";
        GetGame().OnLButtonDown(p.x(), p.y(), lastCursorX, lastCursorY, lastCursorHeight, name);
    } else if (event->button() == Qt::RightButton) {
        GetGame().OnRButtonDown(p.x(), p.y(), lastCursorX, lastCursorY, lastCursorHeight);
    }
}

// The engine takes every press as a click that selects or unselects, so the
// second press of a double click would undo the first. A double click is one
// click: its second press, the double-click event and the release that ends
// it stay here.
bool CQuorixView::IsSecondPressOfDoubleClick(const QMouseEvent& event) const {
    const QStyleHints* hints = QGuiApplication::styleHints();
    const QPoint moved = event.position().toPoint() - lastLeftPress.position;
    return lastLeftPress.timestamp != 0 &&
           event.timestamp() - lastLeftPress.timestamp <
               static_cast<quint64>(hints->mouseDoubleClickInterval()) &&
           moved.manhattanLength() < hints->startDragDistance();
}

void CQuorixView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !StartsTurn(*event)) {
        holdingDoubleClick = true;
        return;
    }
    mousePressEvent(event);
}

void CQuorixView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (turn.button != Qt::NoButton) {
        TurnTo(p);
        return;
    }
    float scratchX = 0, scratchY = 0, scratchHeight = 0;
    GetGame().OnMouseMove(p.x(), p.y(), scratchX, scratchY, scratchHeight);
}

void CQuorixView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (turn.button != Qt::NoButton) {
        if (event->button() != turn.button) return;
        TurnTo(p);
        turn.button = Qt::NoButton;
        return;
    }
    if (event->button() == Qt::LeftButton) {
        if (holdingDoubleClick) {
            holdingDoubleClick = false;
            return;
        }
        GetGame().OnLButtonUp(p.x(), p.y(), lastCursorX, lastCursorY, lastCursorHeight);
        emit selectionChanged();
    } else if (event->button() == Qt::RightButton) {
        GetGame().OnRButtonUp(p.x(), p.y(), lastCursorX, lastCursorY, lastCursorHeight);
    }
}
