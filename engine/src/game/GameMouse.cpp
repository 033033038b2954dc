// The 3-D cursor: how the five mouse handlers move it and where the help
// lines that tie it to the axes go.
#include <boost/pointer_cast.hpp>

#include "change/ChangeCounters.h"
#include "game/Game.h"
#include "view/ViewState.h"

bool Game::MapMouse(int X, int Y, float& a, float& b) const {
    if (ScreenToWorldAtHeight(X, Y, cursorHeight, a, b)) return true;
    a = cursorX;
    b = cursorY;
    return false;
}

void Game::OnLButtonDown(int X, int Y, float& a, float& b, float& c) {
    dragging = 1;
    cursorMarker = true;
    const bool mapped = MapMouse(X, Y, a, b);
    cursorX = a;
    cursorY = b;
    c = cursorHeight;
    UpdateHelpLines();
    Point3D q(cursorX, cursorY, cursorHeight, 1.0f);
    ToView(q);
    // Seen edge-on, the cursor's plane holds no point under the mouse; the
    // click still picks what is drawn there.
    if (!mapped) q = ScreenToView(X, Y);
    scene.OnClick(q);
    // The selection and the on-screen buttons' states; a button that shows or
    // hides objects has counted a change of geometry itself.
    CountChange(AppearanceChange | DocumentChange);
}

void Game::OnMouseMove(int X, int Y, float& a, float& b, float& c) {
    if (dragging == 0) return;
    if (heightDrag) {
        // The cursor moves straight up or down: its foot stays where it was.
        cursorHeight = pressHeight + HeightDelta(pressX, pressY, X, Y);
        MapMouse(X, Y, a, b);
    } else {
        MapMouse(X, Y, a, b);
        cursorX = a;
        cursorY = b;
    }
    c = cursorHeight;
    UpdateHelpLines();
}

void Game::OnLButtonUp(int X, int Y, float& a, float& b, float& c) {
    dragging = 0;
    MapMouse(X, Y, a, b);
    c = cursorHeight;
    UpdateHelpLines();
}

void Game::OnRButtonDown(int X, int Y, float& a, float& b, float& c) {
    dragging = 1;
    heightDrag = true;
    cursorMarker = true;
    pressX = X;
    pressY = Y;
    pressHeight = cursorHeight;
    MapMouse(X, Y, a, b);
    cursorX = a;
    cursorY = b;
    c = cursorHeight;
    UpdateHelpLines();
}

void Game::OnRButtonUp(int X, int Y, float& a, float& b, float& c) {
    dragging = 0;
    heightDrag = false;
    pressX = X;
    pressY = Y;
    pressHeight = cursorHeight;
    a = cursorX;
    b = cursorY;
    c = cursorHeight;
    UpdateHelpLines();
}

namespace {

// Help lines are drawn, never hidden, saved or built on: their ends are
// written straight into their records, a change of appearance only.
void SetEnd(const PointPtr& end, const Point3D& position) {
    const auto free = boost::dynamic_pointer_cast<PointNormal>(end);
    if (!free || !free->coordinates) return;
    free->coordinates->x = position.x;
    free->coordinates->y = position.y;
    free->coordinates->z = position.z;
}

}  // namespace

void Game::UpdateHelpLines() {
    if (helpLinesOn == 0) return;
    const float X = cursorX, Y = cursorY, Z = cursorHeight;
    Point3D foot(X, Y, 0.0f, 1.0f);
    Point3D cursor(X, Y, Z, 1.0f);
    Point3D onX(X, 0.0f, 0.0f, 1.0f);
    Point3D onY(0.0f, Y, 0.0f, 1.0f);
    Point3D onZ(0.0f, 0.0f, Z, 1.0f);
    for (Point3D* p : {&onX, &onY, &onZ, &foot, &cursor}) ToView(*p);

    SetEnd(helpLines[0].a, onX);
    SetEnd(helpLines[1].a, onY);
    SetEnd(helpLines[2].a, onZ);
    SetEnd(helpLines[3].a, foot);
    SetEnd(helpLines[0].b, foot);
    SetEnd(helpLines[1].b, foot);
    SetEnd(helpLines[2].b, cursor);
    SetEnd(helpLines[3].b, cursor);
    CountChange(AppearanceChange);
}
