// The base of every object in the scene: identity, selection, visibility,
// colour, an attached label, a name and a bounding box, and the virtual
// operations through which the scene drives all kinds alike (the per-frame
// passes, picking, drawing, hidden-line removal, rotation and the object tree).
//
// Every position a shape handles is in view coordinates; picking compares only
// y and z. Objects are shared: whoever uses one holds a boost::shared_ptr to it.
#pragma once

#include <boost/shared_ptr.hpp>
#include <cstddef>
#include <cstdint>
#include <string>

#include "math/Point3D.h"

class CLine;
class DC;
class Label;

// Engine-wide counter of shape ids; starts at 1 and only ever grows.
extern int nextShapeId;

class Shape {
public:
    Shape();
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;

    // Recomputes the bounding box from the current positions.
    virtual void Update();
    // p is the click in view coordinates. Returns 0 nothing, 1 a point, 2 a
    // segment, 3 a face, 4 the whole object.
    virtual int HitTest(Point3D p, int selectionType);
    virtual bool IsSelected();
    // Gives the object its geometry from `count` world positions.
    virtual void SetFromCoordinates(const Point3D* points, int count);
    // First preparation pass of a frame: plane equations.
    virtual void ComputePlane();
    // Second pass: forget last frame's hidden parts and call Update.
    virtual void ResetHidden();
    // As an occluder: marks the parts of `line` this object covers as hidden.
    virtual int OccludeLine(CLine& line);
    // Asks `occluder` to hide this object's own edges.
    virtual int OccludeBy(Shape& occluder);
    // Draws in selectionColour when selected, else in colour.
    virtual void Draw(DC& dc, int selectionColour) = 0;
    // Turns the object's own free points about `axis` by angleTenths tenths of a degree.
    virtual int RotateAbout(CLine& axis, int angleTenths);
    virtual int Tick();
    virtual void Refresh();
    virtual void SetColour(int colour);
    virtual void SetVisible(int visible);
    virtual void SetSelected(bool selected);
    virtual void Idle();
    // Appends tree records for the object's own parts, one level below `level`.
    virtual int AddChildrenToTree(int level);
    virtual Shape* Owner();
    virtual std::string GetName();
    virtual void SetName(std::string name);
    virtual ~Shape();

    int id;
    bool selected = false;
    int visible = 1;
    int colour = 0;
    boost::shared_ptr<Shape> pickedPart;
    boost::shared_ptr<Label> label;
    std::string name = "A";
    Point3D boundsMin;
    Point3D boundsMax;
    // How deep working out the object goes, once known; 0 until then
    // (scene/DependencyDepth.h).
    int depth = 0;
    // The last walk over the scene that met the object, and where in its
    // order (scene/WalkMarks.h).
    std::uint64_t walkStamp = 0;
    std::size_t walkPlace = 0;
};

using ShapePtr = boost::shared_ptr<Shape>;
