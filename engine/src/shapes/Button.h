// An on-screen rectangle in window pixels that a click switches on and off.
// While on it runs its animators and shows its shapes; while off it pauses
// the animators and hides the shapes.
#pragma once

#include <list>

#include "animation/Move.h"
#include "animation/Rotater.h"
#include "shapes/Shape.h"

class Button : public Shape {
public:
    // A click strictly inside the rectangle switches the button and answers 1.
    int HitTest(Point3D p, int selectionType) override;
    // The outline as four solid lines.
    void Draw(DC& dc, int selectionColour) override;
    // Selecting a button selects the shapes it switches.
    void SetSelected(bool selected) override;

    // With x > 0 the given rectangle; otherwise the next slot of the automatic
    // column of buttons.
    void Place(int x, int y, int width, int height);
    // One animation step of every animator, if the button is on.
    void FrameStep();

    int left = 0;
    int top = 0;
    int bottom = 0;
    int right = 0;
    std::list<ShapePtr> shapes;
    std::list<MovePtr> moves;
    std::list<RotaterPtr> rotaters;
    int on = 1;
};

using ButtonPtr = boost::shared_ptr<Button>;
