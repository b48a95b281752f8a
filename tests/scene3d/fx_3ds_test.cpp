/*
 * Tests the FX_3ds effect by building a scene description, writing it as a .3ds file into a
 * directory named after the test, and loading it through the FX_3ds constructor. Each frame is
 * driven in the runner's order: isActive with the time, then update, setTarget and render. After
 * each frame the tests check the loaded meshes, the shared sceneTime, sceneFrame and zBuffer
 * values, and the 512 by 384 screen. The fixture resets the frustum, the z buffer, the screen and
 * the directory. Tests with several cases call SetUp again for each case, so every case starts
 * from that cleared state.
 */
#include "core/frame_buffers.h"
#include "scene3d/frustum.h"
#include "scene3d/fx_3ds.h"
#include "scene3d/scene_render.h"

#include "tools/image.h"
#include "tools/three_ds_ids.h"
#include "tools/three_ds_scene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Every screen pixel holds this value before a frame, so counting it over the whole screen shows
// whether anything was drawn.
constexpr uint32_t kBackground = 0xFF000000;
// The value the tests expect where a face with a mode-2 "White" material was drawn; covers and
// countFilled search for it.
constexpr uint32_t kWhiteFill = 0x00FFFFFF;

struct Rect {
    // Both edges are included, so covers counts (right - left + 1) * (bottom - top + 1) pixels.
    int left, top, right, bottom; // inclusive
};

// A square of two faces in the plane named by the axes, spanning [-h, h] on both.
tools::MeshDesc square(float h, bool inXZ, const std::string& material)
{
    tools::MeshDesc m;
    m.name = "Square";
    if (inXZ)
        m.vertices = {{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}};
    else
        m.vertices = {{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}};
    // Two triangles, 0-1-2 and 0-2-3, split the quad along its 0-2 diagonal; the last value of
    // each face is passed through as written.
    m.faces = {{0, 1, 2, 0x7}, {0, 2, 3, 0x7}};
    // UV i belongs to vertex i. Face 1's second corner is vertex 2 with UV (1, 1), which the load
    // test reads back as uv1.x == 1.
    m.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    m.material = material;
    return m;
}

tools::NodeDesc node(uint16_t kind, tools::Vec3 at)
{
    // Every track is named "Cam". Its two position keys, at frames 0 and 100, both hold the point
    // at, so the track stays still over the frames used here.
    tools::NodeDesc n {kind, "Cam", 0, -1, {}, {}, {}, {}};
    n.position = {tools::positionKey(0, at), tools::positionKey(100, at)};
    return n;
}

class Fx3ds : public testing::Test {
protected:
    std::string dir;
    // Same size as the effect built in load; pixel() relies on the width of 512 when it indexes.
    PixelArray screen {512, 384};

    void SetUp() override
    {
        // The frustum and z buffer are global and shared by all tests, so both are reset before
        // every case.
        setupFrustum(256.0f, 503.0f, 375.0f, -1.0f, -10000.0f);
        clearZBuffer();
        std::fill(screen.pixels, screen.pixels + screen.count, kBackground);
        // A directory per test keeps scene files and dumps apart. Removing it first means no file
        // from an earlier run can satisfy a check.
        dir = testing::TempDir() + "fx3ds_" + testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }

    std::unique_ptr<FX_3ds> load(const tools::SceneDesc& desc)
    {
        const std::string path = dir + "scene.3ds";
        // EXPECT rather than ASSERT, because this helper returns a value. A failed write still
        // reaches the constructor, which then finds no file.
        EXPECT_TRUE(tools::writeScene(path, desc));
        return std::make_unique<FX_3ds>(512, 384, path.c_str());
    }

    // One frame as the frame runner drives an active effect.
    void frame(FX_3ds& fx, float time)
    {
        // isActive gives the effect the frame's time before update computes the scene. setTarget
        // must come before render, which draws into that target.
        fx.isActive(time);
        fx.update();
        fx.setTarget(&screen);
        fx.render();
    }

    uint32_t pixel(int x, int y) const { return screen.pixels[y * 512 + x]; }

    int countFilled(uint32_t colour) const
    {
        int n = 0;
        for (int i = 0; i < screen.count; ++i) n += screen.pixels[i] == colour;
        return n;
    }

    // Passes only when the number of pixels in the colour equals the rectangle's area and all four
    // corners hold it. A region of the right size in the wrong place therefore fails at a corner.
    testing::AssertionResult covers(Rect r, uint32_t colour) const
    {
        const int want = (r.right - r.left + 1) * (r.bottom - r.top + 1);
        if (countFilled(colour) != want)
            return testing::AssertionFailure() << countFilled(colour) << " pixels filled, want " << want;
        for (int y : {r.top, r.bottom})
            for (int x : {r.left, r.right})
                if (pixel(x, y) != colour)
                    return testing::AssertionFailure() << "corner (" << x << ", " << y << ") not filled";
        return testing::AssertionSuccess();
    }
};

TEST_F(Fx3ds, ConstructionLoadsTheSceneAndWritesTheDumpBesideIt)
{
    tools::SceneDesc desc;
    desc.materials = {{"Flat", 2, ""}};
    desc.meshes = {square(50, false, "Flat")};
    auto fx = load(desc);
    // The dump sits beside the loaded file under the same stem: scene.3ds gives scene.txt.
    EXPECT_TRUE(std::filesystem::exists(dir + "scene.txt"));
    ASSERT_EQ(fx->getScene()->getMeshCount(), 1);
    const Mesh* mesh = fx->getScene()->getMesh(0);
    // The mode comes from the material "Flat", whose second field is 2.
    EXPECT_EQ(mesh->renderMode, 2);
    EXPECT_NE(mesh->clipOutput, nullptr);
    EXPECT_EQ(mesh->faces[1].uv1.x, 1.0f); // mapping applied
    // The defaults a freshly loaded effect starts from.
    EXPECT_EQ(fx->speed, 1.0f);
    EXPECT_EQ(fx->timeOffset, 0.0f);
    EXPECT_EQ(fx->blendMode, -1);
}

TEST_F(Fx3ds, MissingFileLeavesAnEmptySceneThatDrawsNothing)
{
    // A missing file does not stop construction. The scene is left empty and a whole frame leaves
    // every pixel at kBackground.
    FX_3ds fx(512, 384, (dir + "none.3ds").c_str());
    fx.setTime(0, 10);
    frame(fx, 1.0f);
    EXPECT_EQ(fx.getScene()->getMeshCount(), 0);
    EXPECT_EQ(countFilled(kBackground), screen.count);
}

TEST_F(Fx3ds, SceneTimeAndKeyframerFrameFromStartAndSpeed)
{
    struct Case {
        uint32_t endFrame;
        float frame;
    };
    // At time 11.5 with start 10 and speed 2, the scene time is (11.5 - 10) * 2 = 3, which gives
    // frame 90. With an end frame of 100 it stays 90; with 60 it wraps to 90 - 60 = 30.
    const Case cases[] = {{100, 90.0f}, {60, 30.0f}};
    for (const Case& c : cases) {
        tools::SceneDesc desc;
        desc.meshes = {square(50, false, "")};
        desc.hasKeyframer = true;
        desc.keyframer.endFrame = c.endFrame;
        auto fx = load(desc);
        fx->setTime(10.0f, 20.0f);
        fx->speed = 2.0f;
        frame(*fx, 11.5f);
        EXPECT_EQ(sceneTime, 3.0f);
        EXPECT_EQ(sceneFrame, c.frame) << c.endFrame;
        EXPECT_EQ(fx->getScene()->getMesh(0)->lastRenderTime, 3.0f);
    }
}

TEST_F(Fx3ds, TimeKeysGiveTheLocalTimeThatDrivesSceneAndKeys)
{
    tools::SceneDesc desc;
    desc.meshes = {square(50, false, "")};
    auto fx = load(desc);
    fx->setTime(53.6f, 68.4f);
    fx->speed = 2.0f;
    // A span from 59 to 59 contains no time, so this key never takes part.
    fx->addTimeKey(LinearInterpolator<float>(56, 58, 59, 59)); // empty span: never active
    // At 61.375, halfway through 61.25..61.5, this key maps the time halfway from 56 to 58, giving
    // 57.
    fx->addTimeKey(LinearInterpolator<float>(56, 58, 61.25f, 61.5f));
    fx->addPositionKey(LinearInterpolator<Vector3>(Vector3(0, 0, 0), Vector3(10, 0, 0), 50, 60));
    fx->addRotationKey(LinearInterpolator<Vector3>(Vector3(0, 0, 0), Vector3(0, 1, 0), 50, 60));

    frame(*fx, 61.375f);
    EXPECT_EQ(fx->localTime, 57.0f);
    EXPECT_EQ(fx->playTime, 57.0f);
    // The keys are evaluated at 57, where they are active; the frame's time is past them.
    EXPECT_EQ(fx->getScene()->translation.x, 7.0f);
    EXPECT_EQ(fx->getScene()->rotation.y, 0.7f);
    EXPECT_EQ(sceneTime, (57.0f - 53.6f) * 2.0f);

    // At 59 no key is active, so the local time is the frame's own time.
    frame(*fx, 59.0f);
    EXPECT_EQ(fx->localTime, 59.0f);
    // 61.5 is the key's end, yet the local time is 61.5 rather than 58: a key does not apply at
    // its own end time.
    frame(*fx, 61.5f);
    EXPECT_EQ(fx->localTime, 61.5f);
}

TEST_F(Fx3ds, LaterActiveTimeKeyWins)
{
    tools::SceneDesc desc;
    auto fx = load(desc);
    fx->setTime(0, 100);
    fx->addTimeKey(LinearInterpolator<float>(0, 10, 0, 10));
    fx->addTimeKey(LinearInterpolator<float>(100, 200, 4, 6));
    // Both keys are active at 5. The first would give 5, but the later one maps 5, halfway through
    // 4..6, to 150, and its result is the one kept.
    frame(*fx, 5.0f);
    EXPECT_EQ(fx->localTime, 150.0f);
}

TEST_F(Fx3ds, RenderModeOverrideReplacesModeLineColourAndBuildRateEachFrame)
{
    tools::SceneDesc desc;
    desc.materials = {{"Gouraud", 2, ""}};
    desc.meshes = {square(50, false, "Gouraud"), square(20, false, "")};
    auto fx = load(desc);
    fx->setTime(0, 10);
    Mesh* first = fx->getScene()->getMesh(0);
    Mesh* second = fx->getScene()->getMesh(1);
    first->lineColour = 0x123456;
    // Without an override, each mesh keeps its material's mode; the mesh with no material gets 1.
    // Line colours stay as set, and the build rate is 0.1.
    frame(*fx, 1.0f);
    EXPECT_EQ(first->renderMode, 2);
    EXPECT_EQ(second->renderMode, 1);
    EXPECT_EQ(first->lineColour, 0x123456u);
    EXPECT_EQ(first->buildRate, 0.1f);

    fx->renderModeOverride = 7;
    fx->buildRate = 0.25f;
    frame(*fx, 1.0f);
    // The mode is written back before the next frame, so the override must be applied again on
    // every frame, not only once.
    first->renderMode = 2; // the override holds from frame to frame
    frame(*fx, 1.0f);
    for (const Mesh* mesh : {first, second}) {
        EXPECT_EQ(mesh->renderMode, 7);
        EXPECT_EQ(mesh->lineColour, 0xFFFFFFu);
        EXPECT_EQ(mesh->buildRate, 0.25f);
    }
}

// A camera at (0, -256, 0) looking at the origin with up (0, 0, -1) shows the square
// of half-size 50 in the plane y = 0 as columns 206..306 and rows 142..241.
TEST_F(Fx3ds, CameraRecordOrKeyframerTracksGiveTheView)
{
    const Rect seen {206, 142, 306, 241};
    struct Case {
        const char* name;
        bool keyframer;
        tools::Vec3 recordEye;
    };
    const Case cases[] = {
        {"camera record", false, {0, -256, 0}},
        // The record looks from elsewhere: the tracks decide.
        {"keyframer tracks", true, {0, 4000, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the screen, z buffer and directory so the second case cannot pass on the first
        // case's pixels.
        SetUp();
        tools::SceneDesc desc;
        desc.materials = {{"White", 2, ""}};
        desc.meshes = {square(50, true, "White")};
        desc.cameras = {{"Cam", c.recordEye, {0, 0, 0}, 0, 35}};
        desc.hasKeyframer = c.keyframer;
        desc.keyframer.nodes = {node(tools::CHUNK_NODE_CAMERA, {0, -256, 0}),
                                node(tools::CHUNK_NODE_TARGET, {0, 0, 0})};
        auto fx = load(desc);
        fx->setTime(0, 10);
        // This key would move the square far away, yet the expected rectangle is the one seen from
        // the camera alone. With a camera, the key must not place the objects.
        fx->addPositionKey(LinearInterpolator<Vector3>(Vector3(0, 0, -1000), Vector3(0, 0, -1000), 0, 10));
        frame(*fx, 0.5f);
        EXPECT_TRUE(covers(seen, kWhiteFill));
        // The centre pixel's depth is stored as 1 / z, with the square 256 units in front of the
        // eye.
        EXPECT_EQ(zBuffer[192 * 512 + 256], 1.0f / -256.0f);
        EXPECT_EQ(fx->getScene()->getMesh(0)->lastRenderTime, 0.5f);
    }
}

// Every mesh is drawn through one view: from the last camera track's eye towards the last
// target track's point, whatever other tracks lie between; without such tracks the camera
// record's own, and with no track at all the view is left as it was.
TEST_F(Fx3ds, EveryMeshIsSeenFromTheLastCameraAndTargetTracks)
{
    const tools::Vec3 recordEye {0, -400, 0};
    const tools::Vec3 recordTarget {0, 0, 20};
    struct Case {
        const char* name;
        std::vector<std::pair<uint16_t, tools::Vec3>> tracks;
        bool aimed;
        Vector3 eye, target;
    };
    const Case cases[] = {
        {"camera, then target",
         {{tools::CHUNK_NODE_CAMERA, {0, -256, 0}}, {tools::CHUNK_NODE_TARGET, {0, 0, 0}}},
         true,
         {0, -256, 0},
         {0, 0, 0}},
        {"the last of each wins",
         {{tools::CHUNK_NODE_TARGET, {0, 0, 10}},
          {tools::CHUNK_NODE_CAMERA, {0, -999, 0}},
          {tools::CHUNK_NODE_MESH, {5, 5, 5}},
          {tools::CHUNK_NODE_TARGET, {10, 0, 0}},
          {tools::CHUNK_NODE_CAMERA, {0, -300, 0}},
          {tools::CHUNK_NODE_MESH, {7, 7, 7}}},
         true,
         {0, -300, 0},
         {10, 0, 0}},
        {"a camera track only", {{tools::CHUNK_NODE_CAMERA, {30, -256, 0}}}, true, {30, -256, 0}, {0, 0, 20}},
        {"mesh tracks only", {{tools::CHUNK_NODE_MESH, {1, 2, 3}}}, true, {0, -400, 0}, {0, 0, 20}},
        {"no track", {}, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        tools::SceneDesc desc;
        desc.materials = {{"White", 2, ""}};
        desc.meshes = {square(50, true, "White"), square(20, false, "White"), square(80, true, "White")};
        desc.cameras = {{"Cam", recordEye, recordTarget, 0, 35}};
        desc.hasKeyframer = true;
        // Tracks keep the order given in the case, so "last" means last in the file.
        for (const auto& [kind, at] : c.tracks) desc.keyframer.nodes.push_back(node(kind, at));
        auto fx = load(desc);
        fx->setTime(0, 10);
        frame(*fx, 0.5f);
        Matrix view;
        // A case without tracks expects a default-constructed Matrix; the others expect lookAt
        // with up (0, 0, -1).
        if (c.aimed) view.lookAt(c.eye, c.target, Vector3(0, 0, -1), 0);
        const Scene& scene = *fx->getScene();
        for (int m = 0; m < scene.getMeshCount(); ++m) {
            const Mesh& mesh = *scene.getMesh(m);
            for (int i = 0; i < mesh.vertexCount; ++i) {
                const Vector3 want = view.transformPoint(mesh.vertices[i].position);
                const Vector3 got = mesh.transformed[i].position;
                // Exact equality: the effect must build the view by the same steps for all three
                // meshes.
                ASSERT_TRUE(got.x == want.x && got.y == want.y && got.z == want.z) << "mesh " << m << " vertex " << i;
            }
        }
    }
}

// A 100 KB file of empty meshes and as many camera tracks once took a view matrix for every
// mesh and track, about 7 s a frame here; the view is taken once a frame, so the frame takes
// about a millisecond. The bound leaves a slow, loaded machine plenty of room.
TEST_F(Fx3ds, ManyMeshesAndCameraTracksTakeOneViewAFrame)
{
    constexpr int kCount = 8000;
    // Bare headers: a Triangular mesh chunk alone is an empty mesh, a camera node alone a
    // camera track without keys.
    tools::Chunk editor {tools::CHUNK_EDITOR};
    // One camera record under a single object, so the file still has a camera next to the empty
    // meshes and bare tracks.
    addChild(addChild(editor, tools::objectChunk("Cam")), tools::cameraChunk({0, -256, 0}, {0, 0, 0}, 0, 35));
    tools::Chunk keyframer {tools::CHUNK_KEYFRAMER};
    addChild(keyframer, tools::framesChunk(0, 100));
    for (int i = 0; i < kCount; ++i) {
        addChild(editor, tools::Chunk {tools::CHUNK_TRIANGLE_MESH});
        addChild(keyframer, tools::Chunk {tools::CHUNK_NODE_CAMERA});
    }
    tools::Chunk file {tools::CHUNK_MAIN};
    addChild(file, editor);
    addChild(file, keyframer);
    const std::string path = dir + "crowd.3ds";
    ASSERT_TRUE(tools::writeChunkFile(path, file));
    FX_3ds fx(512, 384, path.c_str());
    fx.setTime(0, 10);
    const auto start = std::chrono::steady_clock::now();
    frame(fx, 0.5f);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Each empty mesh is still loaded and given the frame's render time. The last mesh being
    // reached shows that the whole list was walked.
    ASSERT_EQ(fx.getScene()->getMeshCount(), kCount);
    EXPECT_EQ(fx.getScene()->getMesh(kCount - 1)->lastRenderTime, 0.5f);
    EXPECT_LT(took, 1.0) << took;
}

// Without cameras the effect's position key places the objects, once per track of
// keyframer 0: a square of half-size 96 at z = 0 moved by (0, 0, -256) n times.
TEST_F(Fx3ds, EffectKeysPlaceTheObjectsOncePerKeyframerTrack)
{
    struct Case {
        int tracks;
        Rect rect;
    };
    const Case cases[] = {
        {1, {160, 96, 352, 287}},
        {3, {}}, // z = -768: a square a third the size
        {0, {}}, // not placed: left at z = 0 and clipped away
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tracks);
        SetUp();
        tools::SceneDesc desc;
        desc.materials = {{"White", 2, ""}};
        desc.meshes = {square(96, false, "White")};
        desc.hasKeyframer = true;
        for (int i = 0; i < c.tracks; ++i) desc.keyframer.nodes.push_back(node(tools::CHUNK_NODE_MESH, {0, 0, 0}));
        auto fx = load(desc);
        fx->setTime(0, 10);
        // A constant key: it moves the objects to z = -256 at every time inside 0..10.
        fx->addPositionKey(LinearInterpolator<Vector3>(Vector3(0, 0, -256), Vector3(0, 0, -256), 0, 10));
        frame(*fx, 1.0f);
        const Mesh* mesh = fx->getScene()->getMesh(0);
        // The z offset grows with the number of tracks: 0 tracks give 0, 1 gives -256, 3 give
        // -768.
        EXPECT_EQ(mesh->transformed[0].position.z, -256.0f * static_cast<float>(c.tracks));
        if (c.tracks == 1) {
            EXPECT_TRUE(covers(c.rect, kWhiteFill));
        } else if (c.tracks == 3) {
            EXPECT_EQ(pixel(256, 192), kWhiteFill);
        } else {
            EXPECT_EQ(countFilled(kBackground), screen.count);
        }
    }
}

TEST_F(Fx3ds, WithoutKeyframerOrCameraTheSceneSpinsInFrontOfTheEye)
{
    tools::SceneDesc desc;
    desc.materials = {{"White", 2, ""}};
    desc.meshes = {square(50, false, "White")};
    auto fx = load(desc);
    fx->setTime(0, 10);
    frame(*fx, 0.0f);
    const Mesh* mesh = fx->getScene()->getMesh(0);
    // At time 0 no rotation shows: vertex 2, (50, 50, 0), is only moved back to z = -144.
    EXPECT_EQ(mesh->transformed[2].position.x, 50.0f);
    EXPECT_EQ(mesh->transformed[2].position.y, 50.0f);
    EXPECT_EQ(mesh->transformed[2].position.z, -144.0f);
    EXPECT_EQ(pixel(256, 192), kWhiteFill);

    frame(*fx, 1.0f);
    Matrix expected;
    // At local time 1 the expected transform is a rotation by Euler angles (0.4, 0.75, 0.9),
    // multiplied by the move to z = -144.
    expected.setRotationEuler(Vector3(0.4f, 0.75f, 0.9f));
    Matrix moved;
    moved.setTranslation(Vector3(0, 0, -144));
    expected.multiply(moved);
    const Vector3 want = expected.transformPoint(Vector3(50, 50, 0));
    EXPECT_EQ(mesh->transformed[2].position.x, want.x);
    EXPECT_EQ(mesh->transformed[2].position.z, want.z);
    // The frame ran at 1.0, but without keyframer or camera the mesh's render time stays at 0.
    EXPECT_EQ(mesh->lastRenderTime, 0.0f); // not kept in this case
}

TEST_F(Fx3ds, TexturedOverrideSamplesTheMaterialsTextureMap)
{
    tools::Image image = tools::makeImage(2, 2, 0);
    image.pixels = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    // The file is saved beside the scene, and the material names it by file name alone.
    ASSERT_TRUE(tools::savePng(dir + "checks.png", image, false));
    tools::SceneDesc desc;
    desc.materials = {{"Checks", 1, "checks.png"}};
    desc.meshes = {square(50, true, "Checks")};
    desc.cameras = {{"Cam", {0, -256, 0}, {0, 0, 0}, 0, 35}};
    auto fx = load(desc);
    fx->setTime(0, 10);
    fx->renderModeOverride = 6;
    frame(*fx, 1.0f);
    // Each quarter of the square shows one texel.
    const uint32_t quarters[4] = {pixel(230, 166), pixel(282, 166), pixel(230, 218), pixel(282, 218)};
    for (uint32_t q : quarters) {
        bool known = false;
        for (uint32_t t : image.pixels) known = known || q == t;
        EXPECT_TRUE(known) << std::hex << q;
    }
    // Every quarter holds a texel of the 2x2 image, and neighbouring quarters differ, so more than
    // one texel is sampled.
    EXPECT_NE(quarters[0], quarters[1]);
    EXPECT_NE(quarters[0], quarters[2]);
    EXPECT_NE(quarters[1], quarters[3]);
}

TEST_F(Fx3ds, TargetTooSmallForTheFrameIsLeftAlone)
{
    tools::SceneDesc desc;
    desc.materials = {{"White", 2, ""}};
    desc.meshes = {square(50, false, "White")};
    auto fx = load(desc);
    fx->setTime(0, 10);
    PixelArray small(64, 64);
    std::fill(small.pixels, small.pixels + small.count, kBackground);
    // The frame is driven by hand because frame() always targets the full-size screen.
    fx->isActive(1.0f);
    fx->update();
    fx->setTarget(&small);
    fx->render();
    for (int i = 0; i < small.count; ++i) ASSERT_EQ(small.pixels[i], kBackground);
}

} // namespace
