#pragma once
// A clock the tests drive instead of the sound device. Switched on before BASS_Init, no device
// is opened: sound, positions, end syncs and slides move only when a test pulls output, as the
// audio thread would, so nothing follows the wall clock. The program never switches it on.

void useTestClock(bool on);
// Mixes frames of output at the device rate, in blocks of at most a device buffer; the clock
// moves by each block after mixing it. Does nothing unless the clock is on and the device open.
void pullTestOutput(int frames);
