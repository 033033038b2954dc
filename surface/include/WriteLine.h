// The line writer: clips a segment to a W x H pixel buffer and writes it with
// Bresenham's algorithm, solid or dashed, at 8, 16, 24 or 32 bits per pixel.
// Returns whether anything was written.
#pragma once

#include "IRendox.h"

RENDOX_API bool WriteLine(int x0, int y0, int x1, int y1, int colour, int style,
                          unsigned char* pixels, int pitch, int depth, int width, int height);
