// Base behaviour of every shape.
#include "shapes/Shape.h"

#include "change/ChangeCounters.h"

int nextShapeId = 1;

Shape::Shape() : id(nextShapeId++) {}

void Shape::Update() {}
int Shape::HitTest(Point3D, int) { return 0; }
bool Shape::IsSelected() { return selected; }
void Shape::SetFromCoordinates(const Point3D*, int) {}
void Shape::ComputePlane() {}
void Shape::ResetHidden() {}
int Shape::OccludeLine(CLine&) { return 0; }
int Shape::OccludeBy(Shape&) { return 0; }
int Shape::RotateAbout(CLine&, int) { return 1; }
int Shape::Tick() { return 1; }
void Shape::Refresh() {}
void Shape::SetColour(int c) { colour = c; }
void Shape::SetVisible(int v) {
    if (visible == v) return;
    visible = v;
    // Hidden faces and solids hide nothing, and hidden segments are not hidden:
    // the hidden-line work depends on visibility.
    CountChange(EveryChange);
}
void Shape::SetSelected(bool s) { selected = s; }
void Shape::Idle() {}
int Shape::AddChildrenToTree(int) { return 0; }
Shape* Shape::Owner() { return this; }
std::string Shape::GetName() { return name; }
void Shape::SetName(std::string n) { name = std::move(n); }
Shape::~Shape() = default;
