// Drafting's centre lines of a round solid, drawn on the views along the
// world axes: the axis of a cylinder, cone or frustum where it shows as a
// line, and two crossing lines through the centre where a circle shows face
// on (the axis seen end-on, or a sphere in any view). They reach a quarter
// of the largest radius beyond the solid's outline.
#pragma once

#include "shapes/RoundBody.h"

class DC;

void DrawCentreLines(DC& dc, const roundsolid::Body& body, int colour);
