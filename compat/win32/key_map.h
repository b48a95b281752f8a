#pragma once
// SDL keys and virtual-key codes.
#include <SDL_keycode.h>

// 0 for keys without a virtual-key code here.
int virtualKeyFromSdl(SDL_Keycode key);
// True while SDL's keyboard state holds a key with that virtual-key code.
bool sdlHoldsVirtualKey(int virtualKey);
