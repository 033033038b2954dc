// The automatic button column starts 5 pixels from the top-left corner.
#include "scene/ButtonLayout.h"

int buttonLeft = 5;
int nextButtonTop = 5;
int buttonWidth = 40;
int buttonHeight = 20;

void ResetButtonLayout() {
    buttonLeft = 5;
    nextButtonTop = 5;
    buttonWidth = 40;
    buttonHeight = 20;
}
