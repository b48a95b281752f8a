#pragma once
// The production's one picture size. The screen, the layer buffers, the 3D view and every pass
// that assumes a whole frame use it; effects and blits otherwise take their size as arguments.
constexpr int kFrameWidth = 512;
constexpr int kFrameHeight = 384;
constexpr int kFramePixels = kFrameWidth * kFrameHeight;
