// The geometry view: frames, surface loading and mouse forwarding.
#include "QuorixView.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>

#include "GameApi.h"

namespace {

using CreateRendoxFunction = IRendox* (*)(std::intptr_t);

}  // namespace

// Hosts the engine inside a Qt widget. The first paint starts a zero-interval timer, and its ticks
// do the drawing work: they load the surface library on first need, initialise the engine once,
// then size the surface, hand it to the engine and run a frame. The mouse handlers bypass that
// loop and pass widget pixel positions straight to the object returned by GetGame.
CQuorixView::CQuorixView(QWidget* parent) : QWidget(parent) {
    // Without tracking, move events arrive only while a button is held, so plain hovering never
    // reaches OnMouseMove.
    setMouseTracking(false);
    // The surface paints every pixel of the widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&frameTimer, &QTimer::timeout, this, &CQuorixView::Tick);
}

IRendox* CQuorixView::LoadSurface() {
    const QString programDir = QCoreApplication::applicationDirPath();
    const QStringList places = {programDir + "/librendox.so",
                                programDir + "/../" QUORIX_RELATIVE_LIBDIR "/librendox.so",
                                QStringLiteral(QUORIX_LIBDIR "/librendox.so")};
    // Order decides which copy wins: the program's own folder comes before the installed ones. A
    // library that loads but does not export CreateRendox is passed over like one that fails to
    // load.
    for (const QString& place : places) {
        // Destroying a QLibrary does not unload it, so the surface's code stays mapped after this
        // local goes out of scope.
        QLibrary library(place);
        if (!library.load()) continue;
        auto create = reinterpret_cast<CreateRendoxFunction>(library.resolve("CreateRendox"));
        if (create) return create(reinterpret_cast<std::intptr_t>(this));
    }
    return nullptr;
}

void CQuorixView::paintEvent(QPaintEvent*) {
    // The first paint starts the frames; they never stop while the view lives.
    if (!frameTimer.isActive()) frameTimer.start(0);
    if (surfaceMissing) {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, tr("找不到绘图库 librendox.so"));
    }
}

void CQuorixView::Tick() {
    if (!surface && !surfaceMissing) {
        surface = LoadSurface();
        surfaceMissing = surface == nullptr;
        if (surfaceMissing) {
            frameTimer.stop();
            update();
            return;
        }
    }
    GameApi& game = GetGame();
    if (!engineStarted) {
        game.Init();
        engineStarted = true;
    }
    // Runs on each tick with the current size, so a resized widget is picked up by the next frame
    // without a resize handler.
    surface->CreateSurfaces(0, 0, width(), height());
    game.SetRendox(surface);
    game.Origin(width() / 2, height() / 2);
    game.Go();
}

void CQuorixView::mousePressEvent(QMouseEvent* event) {
    float a = 0, b = 0, c = 0;
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        std::string unused;
        GetGame().OnLButtonDown(p.x(), p.y(), a, b, c, unused);
    } else if (event->button() == Qt::RightButton) {
        GetGame().OnRButtonDown(p.x(), p.y(), a, b, c);
    }
}

void CQuorixView::mouseMoveEvent(QMouseEvent* event) {
    float a = 0, b = 0, c = 0;
    const QPoint p = event->position().toPoint();
    GetGame().OnMouseMove(p.x(), p.y(), a, b, c);
}

void CQuorixView::mouseReleaseEvent(QMouseEvent* event) {
    float a = 0, b = 0, c = 0;
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        GetGame().OnLButtonUp(p.x(), p.y(), a, b, c);
    else if (event->button() == Qt::RightButton)
        GetGame().OnRButtonUp(p.x(), p.y(), a, b, c);
}
