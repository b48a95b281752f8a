/*
 * Storage for the flags; each starts at 0: nothing pressed, no quit request.
 */
#include "platform/input_flags.h"

int32_t leftKeyPressed = 0;
int32_t rightKeyPressed = 0;
int32_t upKeyPressed = 0;
int32_t sKeyPressed = 0;
int32_t leftButtonDown = 0;
int32_t rightButtonDown = 0;
int32_t mouseX = 0;
int32_t mouseY = 0;
int32_t quitRequested = 0;
