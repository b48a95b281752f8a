/*
 * Builds chunk trees with the writer's helpers, serializes them and checks the bytes, either
 * against whole expected arrays or by parsing them back with walkChunk and comparing chunk ids and
 * raw fields. The fixed-array tests pin down header layout and nesting; the parameterized tests
 * cover the optional spline floats and the per-track value counts; the SceneLayout fixture writes
 * one small scene once per test and checks where each chunk lands in the tree.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstring>

#include "tests/tools/chunk_walk.h"
#include "tools/three_ds_chunks.h"
#include "tools/three_ds_ids.h"
#include "tools/three_ds_scene.h"

using namespace tools;

namespace {

std::vector<float> floatsAt(const std::vector<uint8_t>& bytes, size_t offset, size_t count)
{
    std::vector<float> out;
    // Each float is the 4-byte word at offset + 4·i read by readU32 and reinterpreted bit for bit,
    // so expected values compare exactly.
    for (size_t i = 0; i < count; ++i) out.push_back(std::bit_cast<float>(readU32(bytes.data() + offset + 4 * i)));
    return out;
}

std::vector<uint16_t> childIds(const WalkedChunk& c)
{
    std::vector<uint16_t> ids;
    for (const WalkedChunk& child : c.children) ids.push_back(child.id);
    return ids;
}

} // namespace

TEST(ChunkTree, NestedLengthsAndFieldsAreLittleEndian)
{
    Chunk main {CHUNK_MAIN};
    addChild(main, versionChunk(3));
    // addChild returns the added child, so the light nests inside the object block rather than
    // under main.
    addChild(addChild(main, objectChunk("ab")), lightChunk({1, 2, 3}));
    // Lengths include the 6-byte header and all children: light 6 + 12 = 18, object 6 + 3 ("ab"
    // and its zero) + 18 = 27, version 6 + 4 = 10, main 6 + 10 + 27 = 43.
    const std::vector<uint8_t> expected = {
        0x4D, 0x4D, 0x2B, 0,    0, 0,                  // Main, 43 bytes
        0x02, 0x00, 0x0A, 0,    0, 0, 3,   0,    0, 0, // 3DS-Version 3
        0x00, 0x40, 0x1B, 0,    0, 0, 'a', 'b',  0,    // Object block "ab"
        0x00, 0x46, 0x12, 0,    0, 0,                  // Light at (1, 2, 3)
        0,    0,    0x80, 0x3F, 0, 0, 0,   0x40, 0, 0, 0x40, 0x40,
    };
    EXPECT_EQ(serializeChunk(main), expected);
    EXPECT_EQ(chunkLength(main), expected.size());
}

TEST(ChunkTree, FacesCarryCornerIndicesAndEdgeFlags)
{
    const std::vector<uint8_t> expected = {
        0x20, 0x41, 24, 0, 0, 0, 2, 0, 0, 0, 1, 0, 2, 0, 6, 0, 2, 0, 3, 0, 0, 0, 3, 0,
    };
    EXPECT_EQ(serializeChunk(faceListChunk({{0, 1, 2, 0x6}, {2, 3, 0, 0x3}})), expected);
}

TEST(ChunkTree, UnwritableFileIsReported)
{
    // writeChunkFile must return false when the file can't be opened.
    EXPECT_FALSE(writeChunkFile("/nonexistent-folder/x.3ds", Chunk {CHUNK_MAIN}));
}

// Track layout: flags (2), 8 unused bytes, key count (4), then per key frame (4), spline
// flags (2), the optional floats of the set bits and the values.
struct SplineCase {
    uint16_t flags;
    // Bit 0x01 selects tension, 0x02 continuity, 0x04 bias, 0x08 easeTo and 0x10 easeFrom, as the
    // cases show: 0x12 gives continuity 2.5 then easeFrom 5.5.
    std::vector<float> optional; // expected, in file order
};

void PrintTo(const SplineCase& c, std::ostream* os) { *os << "flags " << c.flags; }

class TrackKeyHeader : public testing::TestWithParam<SplineCase> {};

TEST_P(TrackKeyHeader, WritesOnlyTheFlaggedFloatsInFileOrder)
{
    TrackKey k = positionKey(12, {7, 8, 9});
    k.splineFlags = GetParam().flags;
    k.tension = 1.5f, k.continuity = 2.5f, k.bias = 3.5f, k.easeTo = 4.5f, k.easeFrom = 5.5f;
    const std::vector<uint8_t> bytes = serializeChunk(trackChunk(CHUNK_POSITION_TRACK, {k}, 0x40));
    const size_t n = GetParam().optional.size();
    // 6 header + 14 track header + 6 (frame and spline flags) + 4 bytes per float, the n flagged
    // ones plus the three position values.
    ASSERT_EQ(bytes.size(), 6 + 14 + 6 + 4 * (n + 3));
    // The third argument of trackChunk is written as the track's flags word.
    EXPECT_EQ(readU16(bytes.data() + 6), 0x40);
    EXPECT_EQ(readU32(bytes.data() + 16), 1u);
    EXPECT_EQ(readU32(bytes.data() + 20), 12u);
    EXPECT_EQ(readU16(bytes.data() + 24), GetParam().flags);
    std::vector<float> expected = GetParam().optional;
    expected.insert(expected.end(), {7, 8, 9});
    // Optional floats start at 26, right after the spline flags, and the position values follow
    // them.
    EXPECT_EQ(floatsAt(bytes, 26, n + 3), expected);
}

INSTANTIATE_TEST_SUITE_P(Flags, TrackKeyHeader,
                         testing::Values(SplineCase {0x00, {}}, SplineCase {0x01, {1.5f}},
                                         SplineCase {0x09, {1.5f, 4.5f}}, SplineCase {0x12, {2.5f, 5.5f}},
                                         SplineCase {0x1F, {1.5f, 2.5f, 3.5f, 4.5f, 5.5f}}),
                         [](const testing::TestParamInfo<SplineCase>& info) {
                             return "flags" + std::to_string(info.param.flags);
                         });

struct TrackCase {
    uint16_t id;
    TrackKey key;
    std::vector<float> values;
};

void PrintTo(const TrackCase& c, std::ostream* os) { *os << "chunk " << std::hex << c.id; }

class TrackValues : public testing::TestWithParam<TrackCase> {};

TEST_P(TrackValues, EachTrackWritesItsOwnValueCount)
{
    const TrackCase& c = GetParam();
    const std::vector<uint8_t> bytes = serializeChunk(trackChunk(c.id, {c.key, c.key}));
    // The keys carry no spline flags, so each key is 4 frame + 2 flag bytes plus its values:
    // rotation has four (angle, then axis), roll one.
    const size_t perKey = 6 + 4 * c.values.size();
    ASSERT_EQ(bytes.size(), 20 + 2 * perKey);
    EXPECT_EQ(readU16(bytes.data()), c.id);
    EXPECT_EQ(readU32(bytes.data() + 16), 2u);
    // Reading at 26 + perKey checks the second key, which proves the first key took exactly perKey
    // bytes.
    EXPECT_EQ(floatsAt(bytes, 26 + perKey, c.values.size()), c.values);
}

INSTANTIATE_TEST_SUITE_P(
    Tracks, TrackValues,
    testing::Values(TrackCase {CHUNK_POSITION_TRACK, positionKey(3, {1, 2, 3}), {1, 2, 3}},
                    TrackCase {CHUNK_ROTATION_TRACK, rotationKey(3, 0.5f, {0, 0, 1}), {0.5f, 0, 0, 1}},
                    TrackCase {CHUNK_SCALE_TRACK, scaleKey(3, {2, 2, 2}), {2, 2, 2}},
                    TrackCase {CHUNK_ROLL_TRACK, rollKey(3, 10), {10}}),
    [](const testing::TestParamInfo<TrackCase>& info) { return "id" + std::to_string(info.param.id); });

class SceneLayout : public testing::Test {
protected:
    void SetUp() override
    {
        SceneDesc s;
        s.materials = {{"TEX", 3, "t.png"}};
        MeshDesc m {.name = "tri", .material = "TEX"};
        m.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        m.uvs = {{0, 0}, {1, 0}, {0, 1}};
        m.faces = {{0, 1, 2, 0x7}};
        s.meshes = {m};
        s.lights = {{"lamp", {0, 0, 5}}};
        s.cameras = {{"cam", {0, -10, 0}, {0, 0, 0}, 0, 35}};
        s.hasKeyframer = true;
        NodeDesc cam {.kind = CHUNK_NODE_CAMERA, .name = "cam", .hierarchy = 0};
        cam.position = {positionKey(0, {0, -10, 0})};
        cam.roll = {rollKey(0, 0)};
        s.keyframer.nodes = {cam};
        bytes = serializeChunk(sceneChunk(s));
        std::string why;
        // Failing here ends the test before any check reads an unparsed tree.
        ASSERT_TRUE(walkChunk(bytes.data(), bytes.size(), main, why)) << why;
    }

    std::vector<uint8_t> bytes;
    WalkedChunk main;
};

TEST_F(SceneLayout, MainCoversTheFileAndMaterialsComeBeforeObjects)
{
    EXPECT_EQ(main.length, bytes.size());
    EXPECT_EQ(childIds(main), (std::vector<uint16_t> {0x0002, 0x3D3D, 0xB000}));
    // The second child of main holds the material block before three object blocks, one each for
    // the mesh, light and camera.
    EXPECT_EQ(childIds(main.children[1]), (std::vector<uint16_t> {0x3D3E, 0x0100, 0xAFFF, 0x4000, 0x4000, 0x4000}));
}

TEST_F(SceneLayout, MaterialHoldsNameRenderTypeAndMappingFilename)
{
    const WalkedChunk& material = main.children[1].children[2];
    ASSERT_EQ(childIds(material), (std::vector<uint16_t> {0xA000, 0xA020, 0xA100, 0xA200}));
    EXPECT_EQ(material.children[0].fields, (std::vector<uint8_t> {'T', 'E', 'X', 0}));
    // Render type 3 from the material is written as a 16-bit word.
    EXPECT_EQ(material.children[2].fields, (std::vector<uint8_t> {3, 0}));
    const WalkedChunk& map = material.children[3];
    ASSERT_EQ(childIds(map), (std::vector<uint16_t> {0x0030, 0xA300}));
    EXPECT_EQ(map.children[1].fields, (std::vector<uint8_t> {'t', '.', 'p', 'n', 'g', 0}));
}

TEST_F(SceneLayout, MeshListsItsMaterialInsideTheFaces)
{
    const WalkedChunk& object = main.children[1].children[3];
    EXPECT_EQ(object.fields, (std::vector<uint8_t> {'t', 'r', 'i', 0}));
    const WalkedChunk& trimesh = object.children.at(0);
    ASSERT_EQ(childIds(trimesh), (std::vector<uint16_t> {0x4110, 0x4140, 0x4160, 0x4120}));
    // Mapping coordinates are a 16-bit count and two floats per vertex; the next chunk is 48
    // bytes, twelve floats.
    EXPECT_EQ(trimesh.children[1].fields.size(), 2u + 3 * 8);
    EXPECT_EQ(trimesh.children[2].fields.size(), 48u);
    const WalkedChunk& faces = trimesh.children[3];
    ASSERT_EQ(childIds(faces), (std::vector<uint16_t> {0x4130}));
    // Material name, then the 16-bit face count 1 and the index of face 0.
    EXPECT_EQ(faces.children[0].fields, (std::vector<uint8_t> {'T', 'E', 'X', 0, 1, 0, 0, 0}));
}

TEST_F(SceneLayout, CameraNodeHasItsPositionBeforeItsRoll)
{
    const WalkedChunk& keyframer = main.children[2];
    ASSERT_EQ(childIds(keyframer), (std::vector<uint16_t> {0xB008, 0xB003}));
    // Frames 0 and 100 as two 32-bit words; the end frame is left unset here, so 100 comes from
    // the scene's keyframer defaults.
    EXPECT_EQ(keyframer.children[0].fields, (std::vector<uint8_t> {0, 0, 0, 0, 100, 0, 0, 0}));
    const WalkedChunk& node = keyframer.children[1];
    // The position track 0xB020 precedes the roll track 0xB024 inside the node.
    EXPECT_EQ(childIds(node), (std::vector<uint16_t> {0xB030, 0xB010, 0xB020, 0xB024}));
    // Object information: name, two flag words, father -1.
    EXPECT_EQ(node.children[1].fields, (std::vector<uint8_t> {'c', 'a', 'm', 0, 0, 0, 0, 0, 0xFF, 0xFF}));
}
