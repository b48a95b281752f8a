#pragma once
// Starts SDL's video subsystem on first use. A failure (no display) is remembered, so later
// calls answer at once and the process runs on without a window.
bool sdlVideoReady();
