// A 3DS scene from the fuzzer: loaded as the production loads it, then drawn at a few times in
// each render mode (built with THREE_DS_LOAD_ONLY, only loaded: many more files a second).
// Texture maps the seed scenes name are small images in the scene's folder; any other name
// ends the input as it would end the program.
#include "core/frame_buffers.h"
#include "core/frame_size.h"
#include "core/pixel_array.h"
#include "fuzz/harness_exit.h"
#include "fuzz/work_folder.h"
#include "scene3d/frustum.h"
#include "scene3d/fx_3ds.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// The file's own modes first: an override stays on the meshes.
constexpr int kFileModes = -999;
[[maybe_unused]] constexpr int kModes[] = {kFileModes, 1, 2, 3, 4, 6, 7, 16, -1, -2};
constexpr float kFrameTimes[] = {0.0f, 1.7f, 9.9f};
constexpr float kSceneSeconds = 10.0f;
constexpr uint32_t kBackground = 0x12345678;

const char* const kTextureNames[] = {"bricks.png", "marble.png",  "pillar.png", "tiles.png",  "cube2.png", "spiky.png",
                                     "TEST.PNG",   "CWALL02.JPG", "IMAGE1.JPG", "IMAGE2.JPG", "jeep1.jpg"};

// A 2 x 2 24-bit BMP: the image loader knows it by its contents, whatever the name says.
const uint8_t kTinyBmp[] = {
    'B', 'M', 70, 0, 0,  0, 0,    0,    0,    0,    54,   0,    0, 0, 40,   0,    0,    0,    2,    0,    0, 0, 2, 0,
    0,   0,   1,  0, 24, 0, 0,    0,    0,    0,    16,   0,    0, 0, 0x13, 0x0B, 0,    0,    0x13, 0x0B, 0, 0, 0, 0,
    0,   0,   0,  0, 0,  0, 0x20, 0x40, 0x80, 0xFF, 0xFF, 0xFF, 0, 0, 0x00, 0x00, 0xFF, 0x80, 0x40, 0x20, 0, 0};

PixelArray* screen = nullptr;

[[maybe_unused]] void draw(FX_3ds& fx, int mode)
{
    fx.renderModeOverride = mode;
    for (const float t : kFrameTimes) {
        clearZBuffer();
        fx.isActive(t);
        fx.update();
        fx.setTarget(screen);
        fx.render();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // An error message stays on standard error: no dialog waits for a click.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setupFrustum(256.0f, 503.0f, 375.0f, -1.0f, -10000.0f);
    for (const char* name : kTextureNames) writeWorkFile(name, kTinyBmp, sizeof kTinyBmp);
    static PixelArray frame(kFrameWidth, kFrameHeight);
    screen = &frame;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    writeWorkFile("scene.3ds", data, size);
    const std::string path = workFolder() + "scene.3ds";
    screen->fill(kBackground);
    try {
        FX_3ds fx(512, 384, path.c_str());
        fx.setTime(0.0f, kSceneSeconds);
#ifndef THREE_DS_LOAD_ONLY
        for (const int mode : kModes) draw(fx, mode);
#endif
    } catch (const HarnessExit&) {
        // The program would have ended with a message; nothing more to draw.
    }
    return 0;
}
