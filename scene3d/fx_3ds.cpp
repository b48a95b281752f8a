#include "scene3d/fx_3ds.h"
#include "core/frame_size.h"

#include <cstring>
#include <memory>
#include <string>

namespace {

// Up to and including the last '/'; empty when there is none.
std::string folderOf(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash == nullptr ? std::string() : std::string(path, static_cast<size_t>(slash - path + 1));
}

} // namespace

FX_3ds::FX_3ds(int width, int height, const char* path) : Effect(width, height)
{
    setBlendMode(kBlendNone);
    // Held here until loaded: an ExitProcess that unwinds (a test harness's) frees it.
    std::unique_ptr<Scene> loading = std::make_unique<Scene>();
    loader.open(path);
    const std::string folder = folderOf(path);
    loader.setDirectory(folder.c_str());
    // The dump replaces whatever dump the scene's folder held.
    const std::string dumpPath = folder + "scene.txt";
    loader.openLog(dumpPath.c_str(), loading.get());
    loader.parse();
    loader.logPath = nullptr; // the string ends with the constructor
    loading->applyMapping();
    loading->prepareBuffers();
    scene = loading.release();
    timeOffset = 0.0f;
    speed = 1.0f;
}

// The production never destroys its effects; tests do.
FX_3ds::~FX_3ds() { delete scene; }

void FX_3ds::update()
{
    Effect::update();
    localTime = currentTime;
    forActiveKeys(timeKeys, currentTime, [this](float t) { setLocalTime(t); });
    playTime = localTime;
    // At the local time, which differs from the frame's only while a time key is active.
    updatePosition(playTime);
    updateAngles(playTime);
    updateRotation(playTime);
    scene->translation = position;
    scene->rotation = rotation;
    if (renderModeOverride == kNoRenderModeOverride) return;
    for (int m = 0; m < scene->meshes.count; ++m) {
        Mesh& mesh = *scene->meshes.items[m];
        mesh.setRenderMode(renderModeOverride);
        mesh.setColor(0, 0xFFFFFF);
        mesh.buildRate = buildRate;
    }
}

void FX_3ds::render()
{
    // The scene is drawn with rows of 512 whatever the target's shape, so a target that
    // cannot hold a 512 x 384 frame is not drawn into.
    if (target == nullptr || target->pixels == nullptr || target->count < kFramePixels) return;
    const float t = (playTime - startTime) * speed + timeOffset;
    scene->render(target->pixels, t);
}
