// The coordinate axes: six half-axis segments driven as one shape.
#include "shapes/CCoordinate.h"

#include <algorithm>

CCoordinate::CCoordinate() {
    for (CLinePtr& line : axis) line = CLinePtr(new CLine);
}

int CCoordinate::HitTest(Point3D p, int selectionType) {
    if (!visible) return 0;
    // Only the positive half-axes (0, 1, 2) can be picked.
    switch (selectionType) {
    case 1:
        for (int i = 0; i < 3; ++i) {
            if (axis[i]->HitTest(p, 1)) {
                pickedPart = axis[i]->pickedPart;
                return 1;
            }
        }
        return 0;
    case 2:
        for (int i = 0; i < 3; ++i) {
            if (axis[i]->HitTest(p, 2)) {
                pickedPart = axis[i];
                return 2;
            }
        }
        return 0;
    case 4:
        for (int i = 0; i < 3; ++i) {
            if (axis[i]->HitTest(p, 2)) {
                selected = true;
                for (int j = 0; j < 3; ++j) axis[j]->SetSelected(selected);
                return 4;
            }
        }
        return 0;
    default:
        return 0;
    }
}

void CCoordinate::SetFromCoordinates(const Point3D* ends, int count) {
    if (!ends || count < 3) return;
    // Six ends are expected; a shorter array gives only the axes it has ends for.
    const int given = std::min(count, 6);
    for (int i = 0; i < given; ++i) {
        const Point3D segment[2] = {Point3D(0.0f, 0.0f, 0.0f, 1.0f), ends[i]};
        axis[i]->SetFromCoordinates(segment, 2);
    }
}

void CCoordinate::ResetHidden() {
    if (!visible) return;
    for (const CLinePtr& line : axis) line->ResetHidden();
}

int CCoordinate::OccludeBy(Shape& occluder) {
    if (!visible) return 0;
    for (const CLinePtr& line : axis) {
        // An axis given no ends yet has nothing to hide.
        if (line->a && line->b) occluder.OccludeLine(*line);
    }
    return 1;
}

void CCoordinate::Draw(DC& dc, int selectionColour) {
    if (!visible) return;
    const int c = selected ? selectionColour : colour;
    for (const CLinePtr& line : axis) line->Draw(dc, c);
}

void CCoordinate::SetColour(int c) {
    colour = c;
    for (const CLinePtr& line : axis) line->SetColour(c);
}

void CCoordinate::SetSelected(bool s) {
    selected = s;
    for (const CLinePtr& line : axis) line->SetSelected(s);
}
