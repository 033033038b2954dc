// The drawing-surface interface through which the engine draws: a back buffer
// the size of the view window, lines written by the library's own line writer,
// text and ellipses, and a copy of each finished frame into the window.
//
// Colours are 0x00RRGGBB. Window coordinates are pixels, x right, y down.
#pragma once

#include <cstdint>

#if defined(RENDOX_BUILDING)
#define RENDOX_API __attribute__((visibility("default")))
#else
#define RENDOX_API
#endif

// The line style of drafting's centre lines (the axes of round solids).
constexpr int CentreLineStyle = 2;

class RENDOX_API IRendox {
public:
    virtual ~IRendox() = default;
    // Drops the back buffer and everything made for the window; harmless twice.
    virtual void ReleaseSurfaces() = 0;
    // Fills the whole back buffer with the raw colour value.
    virtual void Clear(int colour) = 0;
    // Opens the back buffer for drawing; 1 on success, 0 without a back buffer.
    virtual int BeginFrame() = 0;
    // style 0 solid, anything else dashed (4 pixels on, 3 off); surfaces
    // that write drafting pages draw CentreLineStyle dash-dotted. Writes only
    // between BeginFrame and EndFrame. Returns 1.
    virtual int DrawLine(int x0, int y0, int x1, int y1, int colour, int style) = 0;
    // Closes the back buffer; 0 on success (non-zero when no frame was open).
    virtual int EndFrame() = 0;
    // Shows the finished frame in the window and keeps it as the front image; 0 on success.
    virtual int Present() = 0;
    // UTF-8 text with its top-left corner at (x, y). Returns 1.
    virtual int DrawText(int x, int y, const char* text, int colour) = 0;
    // The ellipse inscribed in the rectangle, outlined in colour and filled white. Returns 1.
    virtual int DrawEllipse(int left, int top, int right, int bottom, int colour) = 0;
    // Makes a new back buffer of (right - left) x (bottom - top) pixels; 1 on success.
    virtual int CreateSurfaces(int left, int top, int right, int bottom) = 0;
    // A font (a QFont*) used for text from the next BeginFrame on; null for the default.
    virtual void SetGdiObject(void* handle) = 0;
    // The last presented frame as 32-bit 0x00RRGGBB pixels, rows `pitch` bytes
    // apart; null before the first Present.
    // The top byte is as written: lines and Clear store the colour value raw
    // (0 for the engine's 0x00RRGGBB colours, 0xFF for 0xFFFFFFFF white), text
    // and ellipses store 0xFF. Compare the low 24 bits.
    virtual const unsigned char* FrontPixels(int& width, int& height, int& pitch) const = 0;
};

// The one surface of the process, bound to the window given on the first call
// (a QWidget* as an integer, or 0 for a surface with no window). Later calls
// return the same object. The caller does not free it.
extern "C" RENDOX_API IRendox* CreateRendox(std::intptr_t window);
