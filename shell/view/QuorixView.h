// The geometry view: a widget that drives engine frames from a timer while
// something changes, forwards the mouse to the engine's 3-D cursor and runs
// the scene commands of the menus, each as one call of the engine's facade.
#pragma once

#include <QImage>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <vector>

class CQuorixDoc;
class IRendox;

class CQuorixView : public QWidget {
    Q_OBJECT

public:
    // The frame period: about 66 frames a second, the pace the animations'
    // steps (two a frame) are made for, without spinning a core.
    static constexpr int FramePeriodMs = 15;
    // A drag turns the view by this many tenths of a degree per pixel.
    static constexpr int TurnTenthsPerPixel = 5;
    // Each notch of the wheel scales the view by this factor; the pixels per
    // unit stay within these bounds.
    static constexpr double ZoomPerNotch = 1.2;
    static constexpr int SmallestUnit = 5;
    static constexpr int LargestUnit = 20000;

    // `surfaceLibrary` is the base name of the drawing-surface library.
    explicit CQuorixView(const QString& surfaceLibrary = QStringLiteral("rendox"),
                         QWidget* parent = nullptr);
    ~CQuorixView() override;

    // The document whose undo history records the view's figure-changing
    // commands; without one they run unrecorded.
    void SetDocument(CQuorixDoc* doc) { document = doc; }

    // Whether the view runs the command with this identifier.
    static bool HandlesCommand(int commandId);
    // Runs one scene command of the menus (see HandlesCommand).
    void OnCommand(int commandId);

    // State of the "画点" and "坐标系" toggles, shown as check marks.
    bool DrawPointMode() const { return drawPointMode != 0; }
    bool AxesShown() const { return axesShown != 0; }
    // After the engine's scene was emptied: the axes are shown again and the
    // help lines follow the "画点" toggle.
    void SyncTogglesWithNewScene();
    // "坐标系" follows the axes of a scene read from a document.
    void SyncTogglesWithOpenedScene();

    // One frame now, as a timer tick would run it.
    void RunFrame();
    // Something may change (input, a command, a read): the frame timer runs
    // again until a tick finds nothing to draw.
    void WakeFrames();
    // Whether the frame timer runs.
    bool FramesRunning() const { return frameTimer.isActive(); }
    // The last presented frame; null when there is none.
    QImage CurrentPicture() const;
    // Whether the surface library could not be loaded.
    bool SurfaceMissing() const { return surfaceMissing; }

signals:
    // Objects were added or removed: the object tree needs a rebuild.
    void objectsChanged();
    // The selection may have changed: the tree's check marks need a refresh.
    void selectionChanged();
    // A toggle changed; its check mark should follow.
    void togglesChanged();
    // A frame was drawn and handed to the window.
    void framePresented();
    // A construction made nothing; `reason` says why, in the program's language.
    void constructionRefused(const QString& reason);
    // A command tells what it did (how many objects a deletion took), in the
    // program's language.
    void commandReported(const QString& text);
    // The drawing surface is not available; the view will stay without pictures.
    void surfaceUnavailable(const QString& message);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Input anywhere in the program wakes the frames.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ViewCommand;

    // Turning the view by a drag with the middle button, or with Shift and
    // the left button (ViewTurning.cpp). Such a drag never reaches the
    // engine's 3-D cursor or selection.
    static bool StartsTurn(const QMouseEvent& event);
    void BeginTurn(const QMouseEvent& event);
    void TurnTo(const QPoint& position);
    struct TurnDrag {
        Qt::MouseButton button = Qt::NoButton;  // NoButton: no drag under way
        QPoint start;
        int azimuth = 0;    // the view's angles when the drag began
        int elevation = 0;  // -1800..1799
    };
    TurnDrag turn;

    bool IsSecondPressOfDoubleClick(const QMouseEvent& event) const;
    struct Press {
        quint64 timestamp = 0;  // 0: none yet
        QPoint position;
    };
    // The last left press the engine was given.
    Press lastLeftPress;
    // Between the second press of a double click and the release that ends it.
    bool holdingDoubleClick = false;
    static const std::vector<ViewCommand>& Commands();

    const QString surfaceLibrary;
    CQuorixDoc* document = nullptr;
    QTimer frameTimer;
    // A tick draws a frame when one is wanted, else stops the timer.
    void OnFrameTick();
    bool FrameWanted() const;
    // The first paint has started the frames.
    bool framesStarted = false;
    // The window was resized: its picture must be drawn anew.
    bool frameOwed = false;
    // The engine's geometry and appearance counts when the last frame ended.
    unsigned long long drawnGeometry = 0;
    unsigned long long drawnAppearance = 0;
    IRendox* surface = nullptr;
    bool surfaceMissing = false;
    // The rectangle the surface was last made for; it is remade only when this changes.
    QRect surfaceRect;

    // The 3-D cursor's world position from the last button event; "点" puts
    // a new point there. The origin until the first click.
    float lastCursorX = 0;
    float lastCursorY = 0;
    float lastCursorHeight = 0;
    int drawPointMode = 0;
    int axesShown = 1;
};
