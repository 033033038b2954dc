// The engine-wide layout of the automatic column of on-screen buttons. The
// values are saved with the scene, so a loaded scene continues its column.
#pragma once

extern int buttonLeft;     // left edge of every button, in pixels
extern int nextButtonTop;  // top edge of the next button placed
extern int buttonWidth;
extern int buttonHeight;

// Back to the first slot and the default button size.
void ResetButtonLayout();
