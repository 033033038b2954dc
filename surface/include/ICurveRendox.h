// What a drawing surface offers besides IRendox when it can take curves as
// curves (the export surfaces: files keep them exact at any size). The engine
// finds it with dynamic_cast on the surface it draws into; a surface without
// it receives every curve as short lines through IRendox::DrawLine.
//
// Coordinates are surface pixels as for DrawLine (x right, y down), but not
// rounded to whole pixels.
#pragma once

class ICurveRendox {
public:
    virtual ~ICurveRendox() = default;
    // A run of cubic Bézier pieces drawn as one stroke: `xy` holds the start
    // point and then three points per piece (two control points and the
    // piece's end), x before y, 2 + 6 * pieces numbers in all. style 0 solid,
    // anything else dashed, the dashes running on along the whole stroke.
    // Returns 1.
    virtual int DrawBezier(const double* xy, int pieces, int colour, int style) = 0;
};
