// The engine object: the drawing context, the coordinate axes, the help lines,
// the 3-D cursor that the mouse moves, and the scene, with the frame that
// prepares and draws it all. One of them serves the whole process.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "GameApi.h"
#include "IRendox.h"
#include "draw/DDC.h"
#include "math/Point3D.h"
#include "scene/Container.h"
#include "shapes/CCoordinate.h"
#include "shapes/CLine.h"

class Game {
public:
    Game() = default;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    // Deletes the drawing context before anything else goes, and frees the
    // whole scene.
    ~Game();

    // Angle tables, drawing context, first view, axes and help lines. Only the
    // first call in the process acts, whichever engine object makes it. Returns 1.
    int Init();
    // Drops the scene and starts an empty one as Init leaves it: new axes, the
    // first view and scale, no buttons, an empty coordinate registry, an empty
    // tree list. Runs Init first when it has not run. Returns 1.
    int NewScene();
    // For a registry and view that a document replaced: the help lines take
    // the records the document's help lines left in the registry (the first
    // ones nobody else holds), values and places unchanged, so that a read
    // and a save give back the same document; new records where there are
    // none. While they are on, they are then placed at the cursor.
    void AdoptHelpLineRecords();
    // One update and draw cycle onto the attached surface; nothing at all
    // happens without one. Returns 1.
    int Frame();
    // What a still picture holds: the scene with the axes and help lines as
    // the window shows them, or a drafting view: the figure's shapes alone
    // with the round solids' centre lines.
    enum class StillContent { Everything, Drafting };
    // The scene as it stands, drawn into `target` with the view origin at
    // window point (originX, originY) and everything `scale` times larger,
    // without stepping any animation. The attached surface, the origin and
    // the units are as before afterwards. Returns 1, or 0 before Init.
    int DrawStill(IRendox& target, int originX, int originY, int scale,
                  StillContent content = StillContent::Everything);
    // A drafting view of the figure along a world axis (AxisView), drawn as
    // DrawStill draws, at the window's horizontal pixels per unit both ways.
    // The window's view and every free point's record are put back to the
    // bit afterwards, also when drawing throws. Returns 1, or 0 before Init
    // or for a view that is not an AxisView.
    int DrawAxisView(IRendox& target, int view, int originX, int originY, int scale);
    // The message loop of the calling thread, with a frame whenever no message
    // waits, until the quit message. Only the first call in the process runs
    // it. Returns 1.
    int Loop();
    int End();
    // Attaches s and returns the surface attached before; null, attaching
    // nothing, when there is no drawing context yet.
    IRendox* SetRendox(IRendox* s);
    // Switches the help lines; they are re-placed only by the next mouse event.
    void HelpLine(int on);

    void OnLButtonDown(int X, int Y, float& a, float& b, float& c);
    void OnMouseMove(int X, int Y, float& a, float& b, float& c);
    void OnLButtonUp(int X, int Y, float& a, float& b, float& c);
    void OnRButtonDown(int X, int Y, float& a, float& b, float& c);
    void OnRButtonUp(int X, int Y, float& a, float& b, float& c);
    // Ties the help lines to the cursor: from the x and y axes to its foot on
    // the ground, from the z axis level with it, and up from its foot.
    void UpdateHelpLines();

    void CreateFreePoint(float x, float y, float z, const char* name);
    void ResetPoint(float x, float y, float z, const char* name);

    // The view angles, wrapped into 0..3599; free points keep their world
    // position. Does nothing before Init.
    void SetView(int azimuth, int elevation, int unused);
    // The oblique view of school textbooks (ViewState.h). The angles become
    // those of the first view, whose direction is within a tenth of a degree
    // of the oblique view's own, so a turn from here starts there. Does
    // nothing before Init.
    void SetObliqueView();
    // The view in use: the angles, then the origin and the pixels per unit,
    // truncated toward zero.
    void GetView(State& state) const;
    // Window position of the view origin; ignored before Init.
    void Origin(int x, int y);
    void SetUnit(int unitX, int unitY);
    // Shows or hides the coordinate axes; ignored before Init.
    void SetAxesVisible(int show);

    CLine helpLines[4];
    float cursorX = 0.0f;
    float cursorY = 0.0f;
    float cursorHeight = 0.0f;
    int pressX = 0;  // window point of the last right-button press or release
    int pressY = 0;
    float pressHeight = 0.0f;  // cursorHeight at that moment
    int dragging = 0;          // a mouse button is held
    // World ends of the six half-axes; the last four entries are unused.
    Point3D axisEnds[10];
    std::unique_ptr<DDC> dc;
    IRendox* surface = nullptr;  // not owned
    // Set by SetDrawPoint and the button presses, cleared by a new point; no
    // operation reads it.
    bool cursorMarker = false;
    bool heightDrag = false;  // the right button is held
    // The geometry count at which the passes before drawing last ran to a
    // settled result; 0 when they must run again.
    std::uint64_t preparedAt = 0;
    // The view's units when they last ran.
    float preparedUnitX = 0.0f;
    float preparedUnitY = 0.0f;
    // How many times those passes ran: the work frames did not save.
    std::uint64_t preparations = 0;
    int helpLinesOn = 0;
    CCoordinatePtr axes;
    Container scene;

private:
    // Maps the window point into the cursor's horizontal plane (a, b). Where
    // that plane is seen edge-on nothing maps: a, b are then the cursor's own
    // x, y, so the cursor stays where it is, and the result is false.
    bool MapMouse(int X, int Y, float& a, float& b) const;
    // Runs `rebuildMatrices` with every free point and every motion's start
    // following into the new view.
    void ChangeView(const std::function<void()>& rebuildMatrices);
    // The passes before drawing, shared by frames and still pictures: ticks,
    // planes, and the hidden parts worked out anew.
    void PrepareScene();
    // The dashed help lines, while they are on.
    void DrawHelpLines();
    void DrawRoundCentreLines();
    // The six half-axes of length 9, made anew and handed to the scene.
    void MakeAxes();
    // The help lines, collapsed at the origin.
    void ResetHelpLines();
};

// The engine object of the process, created on first use and destroyed at exit.
Game& TheGame();
