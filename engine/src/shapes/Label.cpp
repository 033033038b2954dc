// Label: text drawn at its anchor point.
#include "shapes/Label.h"

#include <cmath>

#include "draw/DC.h"
#include "shapes/PointNormal.h"

int Label::HitTest(Point3D p, int selectionType) {
    // Hiding the label stops picking through it, but the anchor still applies its own test;
    // Point::HitTest marks the anchor selected, not the label.
    if (!visible || !anchor) return 0;
    return anchor->HitTest(p, selectionType);
}

void Label::Draw(DC& dc, int selectionColour) {
    if (!anchor) return;
    const Point3D q = anchor->GetPosition();
    // An undefined anchor position must not reach the drawing surface.
    if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z)) return;
    dc.DrawText(q.x, q.y, q.z, text.c_str(), selected ? selectionColour : colour);
}

void Label::SetFromCoordinates(const Point3D* points, int count) {
    // Without a point the present anchor stays; points after the first are ignored.
    if (!points || count < 1) return;
    SetAnchor(points[0].x, points[0].y, points[0].z, points[0].w);
}

void Label::SetText(std::string newText) { text = std::move(newText); }

void Label::SetAnchor(float x, float y, float z, float w) {
    // A new point replaces the old one instead of moving it, so other holders of the old anchor
    // see no change.
    anchor = boost::shared_ptr<PointNormal>(new PointNormal(x, y, z, w));
}
