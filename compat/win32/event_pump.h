#pragma once
// Moves every pending SDL event into the message queue and notes key presses for
// GetAsyncKeyState. Does nothing before SDL's event subsystem has started.
void pumpEvents();
