// Clipping of one segment to a W x H pixel buffer, with outcodes (outcodes, one move per end point, drop when a moved end point
// still lies outside). Internal to the surface library.
#pragma once

namespace rendox {

struct ClippedLine {
    int x0, y0, x1, y1;
};

// Clips (x0, y0)-(x1, y1) to columns 0..width-1 and rows 0..height-1. Returns
// false when the segment is dropped; otherwise `out` holds the end points to
// write, the first end point first.
bool ClipLine(int x0, int y0, int x1, int y1, int width, int height, ClippedLine& out);

}  // namespace rendox
