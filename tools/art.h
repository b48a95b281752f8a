#pragma once
// The painters of the stand-in artwork, one per kind of picture the production draws. Each
// paints a whole canvas from its own generator, so the same seed gives the same picture.
#include <string>

#include "tools/canvas.h"
#include "tools/rng.h"

namespace tools {

// A few colours that go together: a ground, a main hue and its complement.
struct Palette {
    float hue = 0;
    Rgb deep;   // near black, of the main hue
    Rgb main;   // saturated main hue
    Rgb light;  // pale main hue
    Rgb accent; // the complement, saturated
};

Palette paletteFrom(Rng& rng);
// A float 0..1 from the generator.
float unit(Rng& rng);

// The designs of the full-screen pictures and of the overlays, as picture variants.
enum BackdropDesign { SunsetGrid, Planet, Plasma, Sunburst, Mountains, DarkGround };
enum OverlayDesign { Sight, StripedBand, Letterbox, Halftone };

void paintBackdrop(Canvas& c, int design, Rng& rng);
// Grey clouds of noise.
void paintNoiseField(Canvas& c, Rng& rng);
// Flip-book frame `frame` of `frames`: a spinning spiral of light on black (added).
void paintGlowFrame(Canvas& c, const Palette& p, int frame, int frames);
// The same for a subtracted flip-book: turning blades of moderate shade on black.
void paintShadeFrame(Canvas& c, const Palette& p, int frame, int frames);
// Dark lines every `spacing` rows.
void paintInterlace(Canvas& c, int spacing);
// A faint darkening toward the corners, transparent in the middle.
void paintVeil(Canvas& c);
// Graphic lines over a scene, mostly transparent.
void paintOverlay(Canvas& c, const Palette& p, int design);
// Lines of words ('|' between), the first large, on a soft plate; transparent around it
// unless the canvas was painted first.
void paintTextPlate(Canvas& c, const Palette& p, const std::string& words);
// A tall strip of stars on black, for adding while it scrolls.
void paintStarStrip(Canvas& c, const Palette& p, Rng& rng);
// A tall strip of text lines on black, for adding while it scrolls.
void paintTextStrip(Canvas& c, const Palette& p, const std::string& lines);
// Dust, hairs and scratches on black, for subtracting at a random place.
void paintFilmDirt(Canvas& c, Rng& rng);
// Bevelled metal panels that wrap at the edges (the canvas a multiple of 64 each way).
void paintPanelTile(Canvas& c, const Palette& p, Rng& rng);

} // namespace tools
