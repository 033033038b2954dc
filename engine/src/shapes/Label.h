// The text shown beside a point. The label follows its anchor point: it is
// drawn at the anchor's position and a click on it picks the anchor.
#pragma once

#include <string>

#include "shapes/Point.h"

class Label : public Shape {
public:
    // A click on a visible label is a click on its anchor point.
    int HitTest(Point3D p, int selectionType) override;
    // The text at the anchor's position; the label's own visibility is not consulted.
    void Draw(DC& dc, int selectionColour) override;
    // Anchors the label at a new free point made from the first world position.
    void SetFromCoordinates(const Point3D* points, int count) override;

    virtual void SetText(std::string newText);
    // Makes a new free point at world (x, y, z) the anchor.
    virtual void SetAnchor(float x, float y, float z, float w);

    PointPtr anchor;
    std::string text;  // UTF-8
};

using LabelPtr = boost::shared_ptr<Label>;
