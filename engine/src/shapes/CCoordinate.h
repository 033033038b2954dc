// The world coordinate axes: six half-axes from the origin, of which only the
// three positive ones can be picked. They draw, hide behind faces and solids,
// and are saved like any other shape.
#pragma once

#include "shapes/CLine.h"

class CCoordinate : public Shape {
public:
    CCoordinate();

    int HitTest(Point3D p, int selectionType) override;
    // Reads six world end points whenever count >= 3.
    void SetFromCoordinates(const Point3D* ends, int count) override;
    void ResetHidden() override;
    int OccludeBy(Shape& occluder) override;
    void Draw(DC& dc, int selectionColour) override;
    void SetColour(int colour) override;
    void SetSelected(bool selected) override;

    // +x, +y, +z, -x, -y, -z.
    CLinePtr axis[6];
};

using CCoordinatePtr = boost::shared_ptr<CCoordinate>;
