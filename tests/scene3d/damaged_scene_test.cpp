// Scene files damaged at random, from a seed: loading one and drawing it in every render mode
// must stay inside every buffer (the sanitizer tree checks) and must end.
#include "core/frame_buffers.h"
#include "scene3d/frustum.h"
#include "scene3d/fx_3ds.h"

#include "tools/chunk_tree.h"
#include "tools/mesh_shapes.h"
#include "tools/three_ds_ids.h"
#include "tools/three_ds_scene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

// Every kind of chunk the reader takes, except texture maps: a damaged name there would
// end the process as a missing image, which is tested elsewhere.
tools::SceneDesc sampleScene()
{
    tools::SceneDesc s;
    s.materials = {{"FLAT", 1, ""}, {"SHINY", 3, ""}};
    tools::MeshDesc ball {.name = "ball", .material = "SHINY"};
    tools::addSpikyBall(ball, 20, 60);
    tools::MeshDesc box {.name = "box", .material = "FLAT"};
    tools::addBox(box, {-80, -80, -10}, {80, 80, 0}, 40, 64);
    s.meshes = {ball, box};
    s.lights = {{"lamp", {0, 0, 300}}};
    s.cameras = {{"Camera01", {0, -300, 50}, {0, 0, 0}, 0, 35}};
    s.hasKeyframer = true;
    tools::NodeDesc camera {.kind = tools::CHUNK_NODE_CAMERA, .name = "Camera01", .hierarchy = 0};
    camera.position = {tools::positionKey(0, {0, -300, 50}), tools::positionKey(100, {100, -250, 80})};
    camera.roll = {tools::rollKey(0, 0), tools::rollKey(100, 30)};
    tools::NodeDesc target {.kind = tools::CHUNK_NODE_TARGET, .name = "Camera01", .hierarchy = 1};
    target.position = {tools::positionKey(0, {0, 0, 0})};
    tools::NodeDesc mesh {.kind = tools::CHUNK_NODE_MESH, .name = "ball", .hierarchy = 2};
    mesh.position = {tools::positionKey(0, {0, 0, 0}), tools::positionKey(50, {0, 0, 40})};
    s.keyframer.nodes = {camera, target, mesh};
    return s;
}

// A few bytes set to random or extreme values, and sometimes the end cut off.
std::vector<uint8_t> damage(std::vector<uint8_t> bytes, std::mt19937& rng)
{
    static const uint32_t extremes[] = {0,          0xFFFFFFFF, 0x7FFFFFFF, 0x80000000,
                                        0x7F800000, 0x7FC00000, 0x4F000000, 0xCF000000};
    const int edits = 1 + static_cast<int>(rng() % 8);
    for (int e = 0; e < edits; ++e) {
        const size_t at = rng() % bytes.size();
        if (rng() % 2 == 0 || at + 4 > bytes.size()) {
            bytes[at] = static_cast<uint8_t>(rng());
        } else {
            const uint32_t v = extremes[rng() % std::size(extremes)];
            std::memcpy(bytes.data() + at, &v, 4);
        }
    }
    if (rng() % 4 == 0) bytes.resize(rng() % bytes.size());
    return bytes;
}

} // namespace

TEST(DamagedScene, LoadsAndDrawsWithoutLeavingItsBuffers)
{
    setupFrustum(256.0f, 503.0f, 375.0f, -1.0f, -10000.0f);
    const std::string dir = testing::TempDir() + "damaged_scene/";
    std::filesystem::create_directories(dir);
    const std::string path = dir + "scene.3ds";
    const std::vector<uint8_t> original = tools::serializeChunk(tools::sceneChunk(sampleScene()));
    PixelArray screen(512, 384);
    std::mt19937 rng(12345);
    const int modes[] = {-999, 1, 2, 3, 4, 6, 7, 16, -1, -2};
    int roundsThatDrew = 0;
    for (int round = 0; round < 300; ++round) {
        screen.fill(0x12345678);
        const std::vector<uint8_t> bytes = damage(original, rng);
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);

        testing::internal::CaptureStderr();
        FX_3ds fx(512, 384, path.c_str());
        testing::internal::GetCapturedStderr();
        fx.renderModeOverride = modes[round % std::size(modes)];
        fx.setTime(0.0f, 10.0f);
        for (float t : {0.0f, 1.7f, 9.9f}) {
            clearZBuffer();
            fx.isActive(t);
            fx.update();
            fx.setTarget(&screen);
            fx.render();
        }
        for (int i = 0; i < screen.count; ++i)
            if (screen.pixels[i] != 0x12345678) {
                ++roundsThatDrew;
                break;
            }
    }
    // Most damage leaves enough of the scene to draw: the drawing paths were really taken.
    EXPECT_GT(roundsThatDrew, 150);
    std::filesystem::remove_all(dir);
}
