// Button: switching, drawing the outline, placing and running its animators.
#include "shapes/Button.h"

#include "draw/DC.h"
#include "scene/ButtonLayout.h"
#include "view/ViewState.h"

int Button::HitTest(Point3D p, int) {
    if (!visible) return 0;
    const WindowPoint s = Project(p);
    // Strictly inside: a click on the border does not count.
    if (!(left < s.x && s.x < right && top < s.y && s.y < bottom)) return 0;
    // Flips between 1 and 0, and the shapes' visibility follows at once; the animators need no
    // call because FrameStep reads this flag.
    on = !on;
    for (const ShapePtr& shape : shapes) shape->SetVisible(on);
    return 1;
}

void Button::Draw(DC& dc, int selectionColour) {
    if (!visible) return;
    const int c = selected ? selectionColour : colour;
    dc.DrawLine(left, top, right, top, c, 0);
    dc.DrawLine(right, top, right, bottom, c, 0);
    dc.DrawLine(right, bottom, left, bottom, c, 0);
    dc.DrawLine(left, bottom, left, top, c, 0);
}

void Button::SetSelected(bool s) {
    selected = s;
    for (const ShapePtr& shape : shapes) shape->SetSelected(s);
}

// An x of zero or less ignores all four arguments and takes the next slot, moving the shared
// nextButtonTop down: with a top of 10 and a buttonHeight of 20, the following slot starts at 34.
// An explicit rectangle leaves the column as it was.
void Button::Place(int x, int y, int width, int height) {
    if (x > 0) {
        left = x;
        top = y;
        right = x + width;
        bottom = y + height;
        return;
    }
    left = buttonLeft;
    top = nextButtonTop;
    right = left + buttonWidth;
    bottom = top + buttonHeight;
    nextButtonTop += buttonHeight + 4;
}

// Moves step before rotaters, so a rotater works on positions already moved in this frame.
void Button::FrameStep() {
    if (!on) return;
    for (const MovePtr& move : moves) move->Step();
    for (const RotaterPtr& rotater : rotaters) rotater->Step();
}
