// A colour timeline file from the fuzzer: read, turned into effects and run for a few frames.
#include "core/effect_manager.h"
#include "effects/fx_fill_color.h"
#include "effects/fx_image.h"
#include "fuzz/work_folder.h"
#include "production/color_timeline_file.h"

#include <cstdint>
#include <string>

namespace {

constexpr float kFrameTimes[] = {0.0f, 0.5f, 3.0f, 1000.0f};
constexpr float kEffectSeconds = 2000.0f;

// Effects are not destroyed through their base, so each is freed as what the layer built.
#pragma GCC diagnostic ignored "-Wdelete-non-virtual-dtor"
#ifdef __clang__
#pragma clang diagnostic ignored "-Wdelete-non-abstract-non-virtual-dtor"
#endif
void freeEffects(const ColorTimelineFile& timeline, const EffectManager& manager)
{
    size_t next = 0;
    for (const auto& layer : timeline.layers) {
        if (layer->type == kTimelineFill)
            delete static_cast<FX_FillColor*>(manager.effects[next++]);
        else if (layer->type == kTimelineImage)
            delete static_cast<FX_Image*>(manager.effects[next++]);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    workFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    writeWorkFile("colors.bin", data, size);
    const std::string path = workFolder() + "colors.bin";
    ColorTimelineFile timeline;
    timeline.read(path.c_str());
    timeline.close();
    EffectManager manager;
    manager.init(512, 384);
    manager.setStartOffset(0.0f);
    manager.takeStartOffset();
    timeline.buildEffects(&manager);
    for (Effect* effect : manager.effects) effect->setTime(0.0f, kEffectSeconds);
    for (const float t : kFrameTimes) manager.run(t);
    freeEffects(timeline, manager);
    return 0;
}
