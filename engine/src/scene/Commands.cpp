// Motion, rotation, visibility and edit commands. Each wraps what it makes in
// a button: code 1 makes a hidden button that acts at once, code 4 one drawn on
// screen that a click switches; codes 2 and 3 drop the newest or every button.
#include <boost/pointer_cast.hpp>
#include <iterator>

#include "scene/Cascade.h"
#include "scene/Container.h"
#include "scene/ListMembership.h"
#include "scene/SceneLinks.h"

namespace {

template <class List, class Shapes>
void AppendShapes(const List& from, Shapes& into) {
    into.insert(into.end(), from.begin(), from.end());
}

void ShowShapes(const ButtonPtr& button, int visible) {
    for (const ShapePtr& shape : button->shapes) shape->SetVisible(visible);
}

template <class List>
void Recolour(const List& list, int colour) {
    for (const auto& shape : list) shape->SetColour(colour);
}

// Runs `drop`, which takes buttons out of the scene, and undoes the links of
// whatever only those buttons held (a deleted point and its label hold each
// other), so that it is freed with them.
template <class Drop>
void DropButtons(Container& scene, Drop&& drop) {
    std::vector<ShapePtr> buttons;
    AppendShapes(scene.hideButtons, buttons);
    AppendShapes(scene.motionButtons, buttons);
    AppendShapes(scene.rotationButtons, buttons);
    drop();
    ReleaseUnreachable(buttons, scene);
}

const Refusal moveSelection{
    "move.selection",
    "运动：请选择线上点、圆上的点或展开图，或者先选择一个点、再选择它沿着运动的线段"};
const Refusal rotateSelection{"rotate.selection",
                              "转动：请先选择作为转轴的线段，再选择要转动的点、线段、面或立体"};

// Places a button in the next slot of the automatic column.
void PlaceInColumn(Button& button) { button.Place(-1, -1, -1, -1); }

}  // namespace

ButtonPtr Container::BuildMoves() {
    ButtonPtr button(new Button);
    for (const PointPtr& point : selectedPoints) {
        MovePtr move;
        if (auto onLine = boost::dynamic_pointer_cast<PointOL>(point)) {
            move.reset(new ::Move);
            move->pointOnLine = onLine;
        } else if (auto onCircle = boost::dynamic_pointer_cast<PointOnCircle>(point)) {
            boost::shared_ptr<CircleMove> round(new CircleMove);
            round->pointOnCircle = onCircle;
            move = round;
        } else if (auto free = boost::dynamic_pointer_cast<PointNormal>(point)) {
            if (selectedLines.empty()) continue;
            move.reset(new ::Move);
            move->freePoint = free;
            move->guide = selectedLines.front();
            move->origin = free->GetPosition();
        } else {
            continue;
        }
        button->moves.push_back(move);
    }
    for (const ShapePtr& shape : selectedOthers) {
        if (auto net = boost::dynamic_pointer_cast<SolidNet>(shape)) {
            boost::shared_ptr<NetMove> opening(new NetMove);
            opening->net = net;
            button->moves.push_back(opening);
        } else if (auto round = boost::dynamic_pointer_cast<RoundNet>(shape)) {
            boost::shared_ptr<RoundNetMove> opening(new RoundNetMove);
            opening->net = round;
            button->moves.push_back(opening);
        }
    }
    if (button->moves.empty()) return ButtonPtr();
    return button;
}

RotaterPtr Container::BuildRotater() {
    RotaterPtr rotater(new Rotater);
    rotater->axis = selectedLines.front();
    rotater->targets.insert(rotater->targets.end(), std::next(selectedLines.begin()),
                            selectedLines.end());
    AppendShapes(selectedPoints, rotater->targets);
    AppendShapes(selectedFaces, rotater->targets);
    AppendShapes(selectedPolyhedra, rotater->targets);
    AppendShapes(selectedRounds, rotater->targets);
    return rotater;
}

ButtonPtr Container::ButtonForSelection() {
    ButtonPtr button(new Button);
    AppendShapes(selectedLines, button->shapes);
    AppendShapes(selectedPoints, button->shapes);
    AppendShapes(selectedFaces, button->shapes);
    AppendShapes(selectedPolyhedra, button->shapes);
    AppendShapes(selectedRounds, button->shapes);
    AppendShapes(selectedOthers, button->shapes);
    return button;
}

void Container::Move(int code) {
    switch (code) {
        case 1:
        case 4: {
            ButtonPtr button = BuildMoves();
            if (!button) {
                lastRefusal = moveSelection;
                return;
            }
            lastRefusal = Refusal{};
            if (code == 1) {
                button->SetVisible(0);
            } else {
                PlaceInColumn(*button);
                AddOther(button);
                button->SetVisible(1);
            }
            motionButtons.push_back(button);
            break;
        }
        case 2:
            DropButtons(*this, [this] {
                if (!motionButtons.empty()) motionButtons.pop_back();
            });
            break;
        case 3:
            DropButtons(*this, [this] { motionButtons.clear(); });
            break;
        default:
            break;
    }
}

void Container::Rotator(int code) {
    switch (code) {
        case 1:
        case 4: {
            if (selectedLines.empty()) {
                lastRefusal = rotateSelection;
                return;
            }
            lastRefusal = Refusal{};
            ButtonPtr button(new Button);
            button->rotaters.push_back(BuildRotater());
            if (code == 1) {
                button->SetVisible(0);
                rotationButtons.push_back(button);
            } else {
                PlaceInColumn(*button);
                button->SetVisible(1);
                rotationButtons.push_back(button);
                AddOther(button);
            }
            break;
        }
        case 2:
            DropButtons(*this, [this] {
                if (!rotationButtons.empty()) rotationButtons.pop_back();
            });
            break;
        case 3:
            DropButtons(*this, [this] { rotationButtons.clear(); });
            break;
        default:
            break;
    }
}

void Container::Hide(int code) {
    switch (code) {
        case 1: {
            if (!AnySelected()) return;
            ButtonPtr button = ButtonForSelection();
            ShowShapes(button, 0);
            hideButtons.push_back(button);
            ClearSelected();
            break;
        }
        case 2:
            if (hideButtons.empty()) return;
            ShowShapes(hideButtons.back(), 1);
            DropButtons(*this, [this] { hideButtons.pop_back(); });
            break;
        case 3:
            for (const ButtonPtr& button : hideButtons) ShowShapes(button, 1);
            DropButtons(*this, [this] { hideButtons.clear(); });
            break;
        case 4: {
            // The members stay visible until the button's first click hides them.
            if (!AnySelected()) return;
            ButtonPtr button = ButtonForSelection();
            PlaceInColumn(*button);
            AddOther(button);
            ClearSelected();
            break;
        }
        default:
            break;
    }
}

int Container::Delete(int) {
    // The selection leaves the scene's lists, and so does everything computed
    // from it, in one pass over each list. Motions and buttons that hold a
    // deleted object keep it and go on using it. What the scene can no longer
    // reach at all has left it for good; its links are undone so that objects
    // holding each other (a point and its label) are freed.
    std::vector<ShapePtr> left;
    AppendShapes(selectedOthers, left);
    AppendShapes(selectedPoints, left);
    AppendShapes(selectedLines, left);
    AppendShapes(selectedFaces, left);
    AppendShapes(selectedPolyhedra, left);
    AppendShapes(selectedRounds, left);
    const Deletion deletion(*this);
    const auto goes = [&](const auto& shape) {
        if (!shape || !deletion.Goes(*shape)) return false;
        left.push_back(shape);
        return true;
    };
    others.remove_if(goes);
    points.remove_if(goes);
    lines.remove_if(goes);
    faces.remove_if(goes);
    polyhedra.remove_if(goes);
    rounds.remove_if(goes);
    allShapes.remove_if(goes);
    // The current point stays current even when deleted; it is freed once
    // another point takes its place.
    if (currentPoint && deletion.Goes(*currentPoint)) currentPointDeleted = true;
    ClearSelected();
    ReleaseUnreachable(left, *this);
    return deletion.GoingMembers();
}

void Container::MakeCurrent(const PointPtr& point) {
    if (!currentPointDeleted || point == currentPoint) {
        currentPoint = point;
        return;
    }
    currentPointDeleted = false;
    const std::vector<ShapePtr> left{currentPoint};
    currentPoint = point;
    ReleaseUnreachable(left, *this);
}

void Container::SetColor(int colour) {
    Recolour(selectedOthers, colour);
    Recolour(selectedPolyhedra, colour);
    Recolour(selectedRounds, colour);
    Recolour(selectedFaces, colour);
    Recolour(selectedLines, colour);
    Recolour(selectedPoints, colour);
    ClearSelected();
}

int Container::SetCorDTShow(bool) {
    // Without axes (before the engine has made them) there is nothing to show.
    if (!coordinateFrame) return 0;
    if (Contains(others, coordinateFrame)) {
        coordinateFrame->SetVisible(coordinateFrame->visible ? 0 : 1);
        return coordinateFrame->visible;
    }
    // The axes were deleted: they come back, visible.
    AddOther(coordinateFrame);
    coordinateFrame->SetVisible(1);
    return 1;
}
