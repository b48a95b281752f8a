/*
 * Tests for Loader3ds. Each test builds a chunk tree with the tools helpers and writes it to a
 * file in its own temporary folder. It then runs open, setDirectory, openLog and parse, and checks
 * two things: the text dump the loader writes to scene.txt in that folder, and what the loader
 * stored in the fixture's Scene. Most dump checks use hasRun to find consecutive lines anywhere in
 * the dump; for small files the whole dump is compared. Other tests cover damaged input (truncated
 * files, bad chunk lengths, negative counts, faces naming missing vertices), failures to open the
 * input or the log, and texture names that leave the scene folder.
 */
#include "scene3d/three_ds_reader.h"

#include "tests/without_display.h"
#include "tools/image.h"
#include "tools/three_ds_ids.h"
#include "tools/three_ds_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using tools::Chunk;

// Fixture giving each test its own emptied folder and a fresh Scene that the loader fills.
class ThreeDsReader : public testing::Test {
protected:
    std::string dir;
    Scene scene;

    void SetUp() override
    {
        // The folder is named after the running test so tests never share files, and it is wiped
        // first so a dump from an earlier run cannot be read back.
        dir = testing::TempDir() + "reader_" + testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }

    // Runs the loader on path with folder as its directory and the dump at folder/scene.txt, then
    // returns the dump as lines; if the log could not be created, the ifstream fails and the
    // result is empty.
    std::vector<std::string> loadFile(const std::string& path, const std::string& folder)
    {
        const std::string logPath = folder + "scene.txt";
        Loader3ds loader;
        loader.open(path.c_str());
        loader.setDirectory(folder.c_str());
        // The scene is handed to openLog, so the one parse both writes the dump and fills the
        // scene.
        loader.openLog(logPath.c_str(), &scene);
        loader.parse();
        std::vector<std::string> lines;
        std::ifstream in(logPath);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // Writes the bytes as scene.3ds inside the test folder, so texture files saved there are
    // found, then loads that file.
    std::vector<std::string> loadBytes(const std::vector<uint8_t>& bytes)
    {
        const std::string path = dir + "scene.3ds";
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return loadFile(path, dir);
    }

    std::vector<std::string> load(const Chunk& root) { return loadBytes(tools::serializeChunk(root)); }
};

// The lines appear one after another somewhere in the dump.
testing::AssertionResult hasRun(const std::vector<std::string>& lines, const std::vector<std::string>& run)
{
    // std::search only matches the run as consecutive lines in the given order.
    if (std::search(lines.begin(), lines.end(), run.begin(), run.end()) != lines.end())
        return testing::AssertionSuccess();
    // On failure the whole dump is printed so the missing line can be located.
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return testing::AssertionFailure() << "missing run starting \"" << run.front() << "\" in:\n" << all;
}

// The dump's last line: the final read position as eight upper-case hex digits, so 48 gives File
// pointer: 00000030.
std::string filePointer(size_t position)
{
    char line[32];
    std::snprintf(line, sizeof line, "File pointer: %.8X", static_cast<unsigned>(position));
    return line;
}

Chunk mainWith(std::vector<Chunk> children)
{
    // The main chunk is the root the loader walks; nothing after its end is read.
    Chunk main {tools::CHUNK_MAIN};
    for (Chunk& c : children) tools::addChild(main, c);
    return main;
}

Chunk editorWith(std::vector<Chunk> children)
{
    Chunk editor {tools::CHUNK_EDITOR};
    for (Chunk& c : children) tools::addChild(editor, c);
    return editor;
}

// One scene that reaches every kind of chunk the reader stores: a textured material, one with
// render type 4 and no map, a mapped box, a light, a camera, and a keyframer whose camera and
// target nodes are both named Cam.
tools::SceneDesc fullScene()
{
    tools::SceneDesc s;
    s.materials = {{"Wall", 3, "wall.png"}, {"Odd", 4, ""}};
    tools::MeshDesc box;
    box.name = "Box";
    box.vertices = {{0.25f, 0.5f, -1}, {1, 0, -1}, {0, 1, -1}};
    // Face flag 0x5 is logged as [1, 0, 1] and stored as edgeAB 1, edgeBC 0, edgeCA 1.
    box.faces = {{0, 1, 2, 0x5}};
    box.uvs = {{0.25f, 0.75f}, {1, 0}, {0, 1}};
    box.material = "Wall";
    s.meshes = {box};
    s.lights = {{"Lamp", {1, 2, 3}}};
    s.cameras = {{"Cam", {0, 0, 10}, {0, 0, 0}, 0, 35}};
    s.hasKeyframer = true;
    s.keyframer.endFrame = 60;
    // Hierarchy 4 for the camera node and 5 for its target, both under the camera's name.
    tools::NodeDesc eye {tools::CHUNK_NODE_CAMERA, "Cam", 4, -1, {}, {}, {}, {}};
    eye.position = {tools::positionKey(0, {0, 0, 10}), tools::positionKey(30, {0, 5, 10})};
    tools::NodeDesc target {tools::CHUNK_NODE_TARGET, "Cam", 5, -1, {}, {}, {}, {}};
    target.position = {tools::positionKey(0, {0, 0, 0})};
    s.keyframer.nodes = {eye, target};
    return s;
}

TEST_F(ThreeDsReader, FullSceneFillsTheSceneAndDumpsEveryChunk)
{
    // The texture is written before loading so the material's map can be read from the folder; its
    // pixel 0xFF336699 is later checked with the top byte masked off.
    ASSERT_TRUE(tools::savePng(dir + "wall.png", tools::makeImage(4, 2, 0xFF336699), false));
    const Chunk root = tools::sceneChunk(fullScene());
    // The root's length is logged both as the main chunk's length and as the file size, and the
    // final pointer equals it, so the walk ends exactly at the end.
    const uint32_t length = tools::chunkLength(root);
    const auto lines = load(root);

    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Chunk: 0x4D4D (Main chunk) with length: " + std::to_string(length) + " bytes");
    EXPECT_EQ(lines[1], "Filesize: " + std::to_string(length));
    // The dump ends with an empty line and then the file pointer.
    EXPECT_EQ(lines[lines.size() - 2], "");
    EXPECT_EQ(lines.back(), filePointer(length));

    // The diffuse colour chunk's 15 bytes are its 6-byte header plus the 9-byte byte-colour child
    // (6 + 3). Render type 3 is logged as PHONG, and type 4 further down as UNKNOWN.
    EXPECT_TRUE(hasRun(lines, {"Name: Wall", "Chunk: 0xA020 (Material diffuse color) with length: 15 bytes",
                               "Chunk: 0x0011 (Rgb color byte) with length: 9 bytes", "Rgb color (byte): 200, 200, 200",
                               "Chunk: 0xA100 (Render type) with length: 8 bytes", "Rendertype: PHONG"}));
    EXPECT_TRUE(hasRun(lines, {"Chunk: 0xA300 (Mapping filename) with length: 15 bytes", "Name: wall.png"}));
    EXPECT_TRUE(hasRun(lines, {"Rendertype: UNKNOWN"}));
    // The object block's 177 bytes are 6 for the header, 4 for "Box" with its terminator and 167
    // for the mesh; the vertex list is 6 + 2 + 3 * 12 = 44 and the mapping list 6 + 2 + 3 * 8 =
    // 32.
    EXPECT_TRUE(hasRun(lines, {"Chunk: 0x4000 (Object block) with length: 177 bytes", "Name: Box",
                               "Chunk: 0x4100 (Triangular mesh) with length: 167 bytes",
                               "Chunk: 0x4110 (Vertices List) with length: 44 bytes", "Number of vertices: 3",
                               "Vertex 0: [0.25, 0.50, -1.00]", "Vertex 1: [1.00, 0.00, -1.00]",
                               "Vertex 2: [0.00, 1.00, -1.00]",
                               "Chunk: 0x4140 (Mapping coordinates list) with length: 32 bytes",
                               "Number of vertices: 3", "Vertex 0: [0.25, 0.75]"}));
    // The mesh also carries a local axes chunk holding unit axes and a zero origin, which ends up
    // in localAxes.
    EXPECT_TRUE(hasRun(lines, {"Vector X1: [1.00, 0.00, 0.00]", "Vector X2: [0.00, 1.00, 0.00]",
                               "Vector X3: [0.00, 0.00, 1.00]", "Vector O: [0.00, 0.00, 0.00]"}));
    // The face material list's 15 bytes are 6 for the header, 5 for "Wall" with its terminator, 2
    // for the count and 2 for the one face index.
    EXPECT_TRUE(hasRun(lines, {"Number of faces: 1", "Face 0: [0, 1, 2] Flag: [1, 0, 1]",
                               "Chunk: 0x4130 (Faces material list) with length: 15 bytes", "Name: Wall",
                               "Number of faces: 1", "Face 0: 0"}));
    // The light is its 6-byte header and a 12-byte position (18); the camera is 6 + 12 + 12 + 4 +
    // 4 = 38 for position, target, bank and lens.
    EXPECT_TRUE(hasRun(lines, {"Chunk: 0x4600 (Light) with length: 18 bytes", "Position: [1.00, 2.00, 3.00]"}));
    EXPECT_TRUE(hasRun(lines, {"Chunk: 0x4700 (Camera) with length: 38 bytes", " Position: [0.00, 0.00, 10.00]",
                               " Target: [0.00, 0.00, 0.00]", " Bank: 0.00", " Lens: 35.00"}));
    EXPECT_TRUE(hasRun(lines, {" Start: 0", " End: 60"}));
    // Object information is 16 bytes: the 6-byte header, 4 for "Cam" with its terminator, then 6
    // bytes of flags and the father index.
    EXPECT_TRUE(hasRun(lines, {"Hierarchy: 4", "Chunk: 0xB010 (Object information) with length: 16 bytes", "Name: Cam",
                               " Hidden: no", " Show path: no", " Animate smoothing: no", " Object motion blur: no",
                               " Morph materials: no", "Hierarchy father: -1"}));
    EXPECT_TRUE(hasRun(lines, {" Flag: 0", " Number of keys: 2", "  Frame number: 0", "   Acceleration data present: 0",
                               "    Position: [0.00, 0.00, 10.00]", "  Frame number: 30",
                               "   Acceleration data present: 0", "    Position: [0.00, 5.00, 10.00]"}));

    // Both materials are stored in file order, each with the render type it was written with.
    ASSERT_EQ(scene.getMaterialCount(), 2);
    const Material& wall = *scene.getMaterial(0);
    EXPECT_STREQ(wall.name, "Wall");
    EXPECT_EQ(wall.renderType, 3);
    ASSERT_NE(wall.getTexture(0), nullptr);
    EXPECT_EQ(wall.getTexture(0)->width, 4);
    EXPECT_EQ(wall.getTexture(0)->pixels[0] & 0xFFFFFF, 0x336699u);
    EXPECT_EQ(scene.getMaterial(1)->renderType, 4);

    ASSERT_EQ(scene.getMeshCount(), 1);
    const Mesh& box = *scene.getMesh(0);
    EXPECT_STREQ(box.name, "Box");
    // The box takes render mode 3 from its material Wall, found by name.
    EXPECT_EQ(box.renderMode, 3);
    ASSERT_EQ(box.vertexCount, 3);
    EXPECT_EQ(box.vertices[0].position.x, 0.25f);
    EXPECT_EQ(box.vertices[2].position.y, 1.0f);
    ASSERT_EQ(box.faceCount, 1);
    EXPECT_EQ(box.faces[0].c, 2);
    EXPECT_EQ(box.faces[0].edgeAB, 1);
    EXPECT_EQ(box.faces[0].edgeBC, 0);
    EXPECT_EQ(box.faces[0].edgeCA, 1);
    EXPECT_EQ(box.faces[0].material, 0);
    EXPECT_EQ(box.mappingFlag, 1);
    ASSERT_EQ(box.uvCount, 3);
    EXPECT_EQ(box.uvs[0].x, 0.25f);
    // The dump shows the file's v of 0.75 but the stored value is 1 - 0.75 = 0.25.
    EXPECT_EQ(box.uvs[0].y, 0.25f);
    ASSERT_NE(box.localAxes, nullptr);

    ASSERT_EQ(scene.getLightCount(), 1);
    EXPECT_STREQ(scene.getLight(0)->name, "Lamp");
    EXPECT_EQ(scene.getLight(0)->position.z, 3.0f);
    ASSERT_EQ(scene.getCameraCount(), 1);
    const SceneCamera& cam = *scene.getCamera(0);
    EXPECT_EQ(cam.position.z, 10.0f);
    EXPECT_EQ(cam.lens, 35.0f);
    EXPECT_EQ(cam.hierarchy, 5); // the later node of the same name wins

    // The camera node gives track type 1 and the target node type 2; the first track keeps both
    // position keys, in frame order.
    ASSERT_EQ(scene.getKeyframerCount(), 1);
    const Keyframer& k = *scene.getKeyframer(0);
    EXPECT_EQ(k.present, 1);
    EXPECT_EQ(k.endFrame, 60u);
    ASSERT_EQ(k.getTrackCount(), 2);
    EXPECT_EQ(k.getTrack(0)->getType(), 1);
    EXPECT_EQ(k.getTrack(1)->getType(), 2);
    EXPECT_STREQ(k.getTrack(0)->getName(), "Cam");
    ASSERT_EQ(k.getTrack(0)->getPositionKeyCount(), 2);
    EXPECT_EQ(k.getTrack(0)->getPositionKey(1)->frame, 30);
    EXPECT_EQ(k.getTrack(0)->getPositionKey(1)->position.y, 5.0f);
}

TEST_F(ThreeDsReader, TableNamesSkipOrDescend)
{
    // 0x1500 is named in the table and skipped whole, so its child is never logged; 0x1234 is
    // missing from the table, is logged as plain Unknown and is entered, so its One unit child is
    // logged.
    Chunk skipped {0x1500};
    tools::addChild(skipped, tools::oneUnitChunk(9.0f)); // skipped, so never logged
    Chunk unknown {0x1234};
    tools::addChild(unknown, tools::oneUnitChunk(2.0f));
    Chunk falloff {0xB028};
    // The falloff track is logged by its header only.
    tools::putU32(falloff, 0xFFFFFFFF);
    const auto lines = load(mainWith({skipped, unknown, falloff}));
    // The final pointer 0x30 = 48 = 6 for main + 16 + 16 + 10.
    EXPECT_TRUE(hasRun(lines, {"Chunk: 0x1500 (Unknown 0x1500) with length: 16 bytes",
                               "Chunk: 0x1234 (Unknown) with length: 16 bytes",
                               "Chunk: 0x0100 (One unit) with length: 10 bytes", "One unit: 2.000000",
                               "Chunk: 0xB028 (Falloff track) with length: 10 bytes", "", "File pointer: 00000030"}));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "One unit: 9.000000"), 0);
}

TEST_F(ThreeDsReader, FaceMaterialListTakesTheLastMaterialOfTheName)
{
    // The fields are name, vertices, faces, coordinates and material name.
    tools::MeshDesc tri {"Tri", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2, 0x7}}, {}, "Same"};
    // Two materials share the name Same, with render types 2 and 6.
    const auto lines = load(mainWith({editorWith(
        {tools::materialBlock({"Same", 2, ""}), tools::materialBlock({"Same", 6, ""}), tools::meshObject(tri)})}));
    EXPECT_TRUE(hasRun(lines, {"Rendertype: GOURAUD"}));
    EXPECT_TRUE(hasRun(lines, {"Rendertype: METAL"}));
    ASSERT_EQ(scene.getMeshCount(), 1);
    // The name lookup keeps the last match, so the mesh gets index 1 and its render mode 6.
    EXPECT_EQ(scene.getMesh(0)->renderMode, 6);
    EXPECT_EQ(scene.getMesh(0)->faces[0].material, 1);
}

TEST_F(ThreeDsReader, SplineFlagsSayWhichFloatsFollowTheKeyHeader)
{
    tools::TrackKey position = tools::positionKey(3, {1, 2, 3});
    // Flags 0x0009 bring tension and ease-to floats after the key header, and no others.
    position.splineFlags = 0x0009;
    position.tension = 0.75f;
    position.easeTo = 0.25f;
    tools::TrackKey rotation = tools::rotationKey(4, 1.5f, {0, 1, 0});
    rotation.splineFlags = 0x0001;
    rotation.tension = 99.0f;
    tools::TrackKey roll = tools::rollKey(5, 0.5f);
    // Bit 2 alone brings a single bias float, 0.125.
    roll.splineFlags = 0x0004;
    roll.bias = 0.125f;
    Chunk node {tools::CHUNK_NODE_MESH};
    // The two flag words log as hidden, show path and morph materials yes, with father 2.
    tools::addChild(node, tools::objectInfoChunk("Tri", 0x800, 0x41, 2));
    tools::addChild(node, tools::trackChunk(tools::CHUNK_POSITION_TRACK, {position}));
    tools::addChild(node, tools::trackChunk(tools::CHUNK_ROTATION_TRACK, {rotation}));
    tools::addChild(node, tools::trackChunk(tools::CHUNK_ROLL_TRACK, {roll}));
    Chunk keyframer {tools::CHUNK_KEYFRAMER};
    tools::addChild(keyframer, node);
    const auto lines = load(mainWith({keyframer}));

    // The position key logs its flags as the acceleration value 9.
    EXPECT_TRUE(hasRun(lines, {" Hidden: yes", " Show path: yes", " Animate smoothing: no", " Object motion blur: no",
                               " Morph materials: yes", "Hierarchy father: 2"}));
    EXPECT_TRUE(
        hasRun(lines, {"  Frame number: 3", "   Acceleration data present: 9", "    Position: [1.00, 2.00, 3.00]"}));
    EXPECT_TRUE(hasRun(lines, {"Flag: 0", "Number of keys: 1", "Key number: 4", "Acceleration data present: 1",
                               "Angle: 1.50", "Axis: [0.00, 1.00, 0.00]"}));
    EXPECT_TRUE(hasRun(lines, {"Key number: 5", "Acceleration data present: 4", "Angle: 0.50"}));

    const Keyframer& k = *scene.getKeyframer(0);
    // Position and rotation keys go into one track of the mesh-node type 5; the roll key makes a
    // second track of type 3.
    ASSERT_EQ(k.getTrackCount(), 2);
    const KeyframeTrack& track = *k.getTrack(0);
    EXPECT_EQ(track.getType(), 5);
    const SplineParams& s = track.getPositionKey(0)->spline;
    EXPECT_EQ(s.tension, 0.75f);
    EXPECT_EQ(s.easeTo, 0.25f);
    // Parameters absent from the flags keep their defaults: continuity and bias 0.5, ease-from 0.
    EXPECT_EQ(s.continuity, 0.5f);
    EXPECT_EQ(s.bias, 0.5f);
    EXPECT_EQ(s.easeFrom, 0.0f);
    EXPECT_EQ(track.getPositionKey(0)->position.z, 3.0f);
    ASSERT_EQ(track.getRotationKeyCount(), 1);
    EXPECT_EQ(track.getRotationKey(0)->axis.y, 1.0f);
    const KeyframeTrack& rollTrack = *k.getTrack(1);
    EXPECT_EQ(rollTrack.getType(), 3);
    ASSERT_EQ(rollTrack.getRollKeyCount(), 1);
    EXPECT_EQ(rollTrack.getRollKey(0)->angle, 0.5f);
    EXPECT_EQ(rollTrack.getRollKey(0)->spline.bias, 0.125f);
}

// A chunk built from its id and leading fields.
Chunk fieldsChunk(uint16_t id, void (*fill)(Chunk&))
{
    Chunk c {id};
    fill(c);
    return c;
}

TEST_F(ThreeDsReader, LoggedChunksWriteTheirValuesInTheirOwnFormats)
{
    struct Case {
        Chunk chunk;
        const char* name;
        std::vector<std::string> lines;
    };
    tools::TrackKey scale = tools::scaleKey(7, {1, 2, 3});
    tools::TrackKey colour = tools::positionKey(2, {9, 9, 9});
    // Bit 4 alone: the colour-track key logs acceleration 16, and no value line follows it.
    colour.splineFlags = 0x0010;
    colour.easeFrom = 4.0f;
    // Version values print as lower-case hex with at least four digits; byte 0xC8 prints signed,
    // 200 - 256 = -56; frame start 0x80000000 and track flag 0xFFFF print signed as -2147483648
    // and -1; some floats print with two decimals and others with six.
    const std::vector<Case> cases = {
        {tools::versionChunk(0xABCDEF), "3DS-Version", {"3DS-Version: abcdef"}},
        {tools::meshVersionChunk(0x1A2B), "Mesh version", {"Mesh version: 1a2b"}},
        {fieldsChunk(0x0010,
                     [](Chunk& c) {
                         tools::putF32(c, 0.5f);
                         tools::putF32(c, 0.25f);
                         tools::putF32(c, 1.0f);
                     }),
         "Rgb color float",
         {"Rgb color (float): 0.50, 0.25, 1.00"}},
        {fieldsChunk(0x0013,
                     [](Chunk& c) {
                         tools::putF32(c, 2.0f);
                         tools::putF32(c, 0.0f);
                         tools::putF32(c, -1.5f);
                     }),
         "Rgb color gamma float",
         {"Rgb color (float): 2.00, 0.00, -1.50"}},
        {fieldsChunk(0x0012,
                     [](Chunk& c) {
                         tools::putU8(c, 255);
                         tools::putU8(c, 0);
                         tools::putU8(c, 128);
                     }),
         "Rgb color gamma byte",
         {"Rgb color (byte): 255, 0, 128"}},
        {fieldsChunk(0x0030, [](Chunk& c) { tools::putI16(c, -5); }), "Percent int", {"Percent Int: -5"}},
        {fieldsChunk(0x1100, [](Chunk& c) { tools::putString(c, "sky.png"); }), "Background bitmap", {"Name: sky.png"}},
        {fieldsChunk(0x1300, [](Chunk& c) { tools::putF32(c, 0.5f); }),
         "Background gradient colors",
         {"Position: 0.50"}},
        {fieldsChunk(0x1400, [](Chunk& c) { tools::putF32(c, 1.5f); }),
         "Shadow map bias",
         {"Shadow map bias: 1.500000"}},
        {fieldsChunk(0x1420, [](Chunk& c) { tools::putI16(c, 512); }), "Shadow map size", {"Shadow map size: 512"}},
        {fieldsChunk(0x1450, [](Chunk& c) { tools::putF32(c, 3.0f); }),
         "Shadow map sample range",
         {"Shadow map sample range: 3.000000"}},
        {fieldsChunk(0x1460, [](Chunk& c) { tools::putF32(c, 2.5f); }), "Raytrace bias", {"Raytrace bias: 2.50"}},
        {fieldsChunk(0x4165, [](Chunk& c) { tools::putU8(c, 0xC8); }), "Object color in 3D Editor", {"Color: -56"}},
        {tools::pivotChunk({1, -2, 0.5f}), "Object pivot point", {"Position: [1.00, -2.00, 0.50]"}},
        {tools::framesChunk(0x80000000u, 5), "Frames", {" Start: -2147483648", " End: 5"}},
        {tools::trackChunk(tools::CHUNK_SCALE_TRACK, {scale}, 0xFFFF),
         "Scale Track",
         {"Flag: -1", "Number of keys: 1", "Key number: 7", "Acceleration data present: 0",
          "Size: [1.00, 2.00, 3.00]"}},
        {tools::trackChunk(0xB025, {colour}),
         "Color track",
         {"Flag: 0", "Number of keys: 1", "Key number: 2", "Acceleration data present: 16"}},
    };
    // Each chunk sits alone under main, so the whole dump is known: main's header, the file size,
    // the chunk header, its value lines, an empty line and the pointer.
    for (const Case& c : cases) {
        const uint32_t length = tools::chunkLength(c.chunk);
        char header[128];
        // The header prints the id as four upper-case hex digits followed by the name from the
        // case.
        std::snprintf(header, sizeof header, "Chunk: 0x%.4X (%s) with length: %u bytes", c.chunk.id, c.name, length);
        // Main adds its own 6-byte header to the child's length.
        std::vector<std::string> want = {"Chunk: 0x4D4D (Main chunk) with length: " + std::to_string(6 + length) +
                                             " bytes",
                                         "Filesize: " + std::to_string(6 + length), header};
        want.insert(want.end(), c.lines.begin(), c.lines.end());
        want.push_back("");
        want.push_back(filePointer(6 + length));
        EXPECT_EQ(load(mainWith({c.chunk})), want) << c.name;
    }
}

TEST_F(ThreeDsReader, InformationBlocksGiveTrackTypesAndLightBlocksAreSkipped)
{
    Chunk keyframer {tools::CHUNK_KEYFRAMER};
    // One node for each id from 0xB001 to 0xB007, each with an information block naming it.
    const std::vector<std::pair<uint16_t, const char*>> nodes = {
        {0xB001, "N1"}, {0xB002, "N2"}, {0xB003, "N3"}, {0xB004, "N4"}, {0xB005, "N5"}, {0xB006, "N6"}, {0xB007, "N7"}};
    for (const auto& [id, name] : nodes) {
        Chunk node {id};
        tools::addChild(node, tools::objectInfoChunk(name, 0, 0, -1));
        tools::addChild(keyframer, node);
    }
    load(mainWith({keyframer}));
    ASSERT_EQ(scene.getKeyframerCount(), 1);
    const Keyframer& k = *scene.getKeyframer(0);
    // Only 0xB002 to 0xB005 make tracks, in file order, with types 5, 1, 2 and 4; 0xB001, 0xB006
    // and 0xB007 add none.
    const std::vector<std::pair<int, const char*>> want = {{5, "N2"}, {1, "N3"}, {2, "N4"}, {4, "N5"}};
    ASSERT_EQ(k.getTrackCount(), static_cast<int>(want.size()));
    for (size_t i = 0; i < want.size(); i++) {
        EXPECT_EQ(k.getTrack(static_cast<int>(i))->getType(), want[i].first) << i;
        EXPECT_STREQ(k.getTrack(static_cast<int>(i))->getName(), want[i].second) << i;
    }
}

TEST_F(ThreeDsReader, DumpHoldsOnlyTheLastFileReadFromItsFolder)
{
    tools::writeChunkFile(dir + "first.3ds", mainWith({tools::oneUnitChunk(1.0f)}));
    tools::writeChunkFile(dir + "second.3ds", mainWith({tools::versionChunk(3)}));
    // Both loads write scene.txt into the same folder; the second dump replaces the first rather
    // than adding to it.
    loadFile(dir + "first.3ds", dir);
    const auto lines = loadFile(dir + "second.3ds", dir);
    // Main's 16 bytes are 6 for its header plus the 10-byte version chunk, and version 3 prints as
    // 0003.
    EXPECT_EQ(lines, (std::vector<std::string> {"Chunk: 0x4D4D (Main chunk) with length: 16 bytes", "Filesize: 16",
                                                "Chunk: 0x0002 (3DS-Version) with length: 10 bytes",
                                                "3DS-Version: 0003", "", "File pointer: 00000010"}));
}

TEST_F(ThreeDsReader, BytesAfterTheMainChunkAreNotRead)
{
    std::vector<uint8_t> bytes = tools::serializeChunk(mainWith({tools::versionChunk(3)}));
    const std::vector<uint8_t> tail = tools::serializeChunk(tools::oneUnitChunk(1.0f));
    // A whole One unit chunk follows the main chunk in the file.
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    const auto lines = loadBytes(bytes);
    // The walk stops at main's end, 16, and the logged size is main's length, not the file's 26
    // bytes.
    EXPECT_EQ(lines, (std::vector<std::string> {"Chunk: 0x4D4D (Main chunk) with length: 16 bytes", "Filesize: 16",
                                                "Chunk: 0x0002 (3DS-Version) with length: 10 bytes",
                                                "3DS-Version: 0003", "", "File pointer: 00000010"}));
}

TEST_F(ThreeDsReader, TruncatedFileKeepsTheRecordsReadWhole)
{
    tools::MeshDesc tri {"Tri", {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, {{0, 1, 2, 0x7}}, {}, ""};
    std::vector<uint8_t> bytes = tools::serializeChunk(mainWith({editorWith({tools::meshObject(tri)})}));
    // Main, editor, object with "Tri", trimesh, vertex list header and count, 1.5 vertices.
    const size_t cut = 6 + 6 + 6 + 4 + 6 + 6 + 2 + 12 + 6;
    bytes.resize(cut);
    const auto lines = loadBytes(bytes);
    // The count of 3 is logged but only vertex 0, which was read whole; the pointer ends at the
    // cut, 54.
    EXPECT_TRUE(hasRun(lines, {"Number of vertices: 3", "Vertex 0: [1.00, 2.00, 3.00]", "", filePointer(cut)}));
    ASSERT_EQ(scene.getMeshCount(), 1);
    // The half-read vertex is dropped, leaving one vertex.
    EXPECT_EQ(scene.getMesh(0)->vertexCount, 1);
    EXPECT_EQ(scene.getMesh(0)->vertices[0].position.z, 3.0f);
}

TEST_F(ThreeDsReader, BadSkipLengthsNeitherGoBackNorRunPastTheEnd)
{
    Chunk fog {0x2200};
    const Chunk unit = tools::oneUnitChunk(4.0f);
    Chunk window {0x7001};
    tools::putU32(window, 0);
    std::vector<uint8_t> bytes = tools::serializeChunk(mainWith({fog, unit, window}));
    bytes[6 + 2] = 2; // fog length 2: below its own header
    // Window settings starts after main's 6-byte header, fog's 6 and the 10-byte One unit chunk,
    // at offset 22.
    const size_t windowAt = 6 + 6 + 10;
    bytes[windowAt + 2] = 0xFF; // window settings length far past the file's end
    bytes[windowAt + 5] = 0x7F;
    // The length bytes, low byte first, are now 0xFF, 0, 0, 0x7F: 0x7F0000FF = 2130706687.
    const auto lines = loadBytes(bytes);
    // Fog's length of 2 is logged, but reading carries on after fog's 6-byte header instead of
    // going back; the huge length stops at the file's end, 0x20 = 32.
    EXPECT_EQ(lines, (std::vector<std::string> {"Chunk: 0x4D4D (Main chunk) with length: 32 bytes", "Filesize: 32",
                                                "Chunk: 0x2200 (Fog) with length: 2 bytes",
                                                "Chunk: 0x0100 (One unit) with length: 10 bytes", "One unit: 4.000000",
                                                "Chunk: 0x7001 (Window settings) with length: 2130706687 bytes", "",
                                                "File pointer: 00000020"}));
}

TEST_F(ThreeDsReader, FacesNamingMissingVerticesAreDroppedAndMaterialsFollowTheRest)
{
    tools::MeshDesc tri {
        "Tri", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 3, 0x7}, {0, 1, 2, 0x4}, {0xFFFF, 1, 2, 0x7}}, {}, ""};
    Chunk object = tools::meshObject(tri);
    Chunk& faces = object.children[0].children.back();
    // The list assigns M to faces 1, 0 and 7, and 7 lies past the face list too.
    tools::addChild(faces, tools::faceMaterialChunk("M", {1, 0, 7}));
    const auto lines = load(mainWith({editorWith({tools::materialBlock({"M", 2, ""}), object})}));
    // The dump prints all three faces as read, with 0xFFFF as -1 and flag 0x4 as [1, 0, 0].
    EXPECT_TRUE(hasRun(lines, {"Number of faces: 3", "Face 0: [0, 1, 3] Flag: [1, 1, 1]",
                               "Face 1: [0, 1, 2] Flag: [1, 0, 0]", "Face 2: [-1, 1, 2] Flag: [1, 1, 1]"}));
    EXPECT_TRUE(hasRun(lines, {"Face 0: 1", "Face 1: 0", "Face 2: 7"}));
    const Mesh& mesh = *scene.getMesh(0);
    // Face 1 moves to slot 0 along with its edge flags and its material M, index 0; the entries
    // for the dropped face 0 and for 7 are not applied.
    ASSERT_EQ(mesh.faceCount, 1);
    EXPECT_EQ(mesh.faces[0].c, 2);
    EXPECT_EQ(mesh.faces[0].edgeBC, 0);
    EXPECT_EQ(mesh.faces[0].material, 0);
    // Render mode 2 comes from M.
    EXPECT_EQ(mesh.renderMode, 2);
}

TEST_F(ThreeDsReader, NegativeCountsReadNoRecords)
{
    Chunk object = tools::objectChunk("Neg");
    Chunk trimesh {tools::CHUNK_TRIANGLE_MESH};
    Chunk vertices {tools::CHUNK_VERTICES};
    tools::putI16(vertices, -2);
    tools::addChild(trimesh, vertices);
    tools::addChild(object, trimesh);
    const auto lines = load(mainWith({editorWith({object})}));
    // No records are read; the pointer ends at 6 + 6 + 6 + 4 + 6 + 6 + 2 = 36 = 0x24, after main,
    // editor, object, "Neg", trimesh, list header and count.
    EXPECT_TRUE(hasRun(lines, {"Number of vertices: -2", "", "File pointer: 00000024"}));
    // The mesh is still created from the object block, with no vertices.
    EXPECT_EQ(scene.getMesh(0)->vertexCount, 0);
}

TEST_F(ThreeDsReader, ChunksWithoutTheirOwnerAreLoggedButNotStored)
{
    Chunk vertices = tools::vertexListChunk({{1, 1, 1}});
    // A vertex list, render type, frames and position track sit straight under main, with no
    // object, material or keyframer to hold them.
    const auto lines =
        load(mainWith({vertices, tools::renderTypeChunk(2), tools::framesChunk(1, 2),
                       tools::trackChunk(tools::CHUNK_POSITION_TRACK, {tools::positionKey(0, {1, 1, 1})})}));
    EXPECT_TRUE(hasRun(lines, {"Vertex 0: [1.00, 1.00, 1.00]"}));
    EXPECT_TRUE(hasRun(lines, {"Rendertype: GOURAUD"}));
    EXPECT_TRUE(hasRun(lines, {" Start: 1", " End: 2"}));
    EXPECT_TRUE(hasRun(lines, {"    Position: [1.00, 1.00, 1.00]"}));
    EXPECT_EQ(scene.getMeshCount(), 0);
    EXPECT_EQ(scene.getMaterialCount(), 0);
    EXPECT_EQ(scene.getKeyframerCount(), 0);
}

TEST_F(ThreeDsReader, MissingFileLeavesTheSceneEmptyWithOneErrorLine)
{
    // The failed open writes one stderr line naming the file, and no dump lines are read back.
    testing::internal::CaptureStderr();
    const auto lines = loadFile(dir + "absent.3ds", dir);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    EXPECT_NE(err.find("absent.3ds"), std::string::npos);
    EXPECT_EQ(scene.getMeshCount(), 0);
}

TEST_F(ThreeDsReader, DumpThatCannotBeCreatedStillFillsTheScene)
{
    const std::string path = dir + "scene.3ds";
    tools::writeChunkFile(
        path, mainWith({editorWith(
                  {tools::materialBlock({"M", 1, ""}),
                   tools::meshObject({"Tri", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2, 0x7}}, {}, "M"})})}));
    testing::internal::CaptureStderr();
    // The dump's folder does not exist, so openLog writes one stderr line naming the path, yet
    // parse still fills the scene.
    loadFile(path, dir + "no/such/folder/");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    EXPECT_NE(err.find("no/such/folder/scene.txt"), std::string::npos) << err;
    ASSERT_EQ(scene.getMaterialCount(), 1);
    EXPECT_STREQ(scene.getMaterial(0)->name, "M");
    ASSERT_EQ(scene.getMeshCount(), 1);
    EXPECT_STREQ(scene.getMesh(0)->name, "Tri");
    EXPECT_EQ(scene.getMesh(0)->faceCount, 1);
    EXPECT_EQ(scene.getMesh(0)->vertexCount, 3);
}

// Faces are checked against the vertices once the walk is over, so a face list may come first.
TEST_F(ThreeDsReader, FaceListBeforeVertexListKeepsItsFaces)
{
    Chunk trimesh {tools::CHUNK_TRIANGLE_MESH};
    // Face 0 names vertex 3 before any vertex list has been read; it is only dropped once the walk
    // is over and three vertices are known, while face 1 stays.
    Chunk& faces = tools::addChild(trimesh, tools::faceListChunk({{0, 1, 3, 0x7}, {2, 1, 0, 0x4}}));
    tools::addChild(faces, tools::faceMaterialChunk("M", {1}));
    tools::addChild(trimesh, tools::vertexListChunk({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
    Chunk object = tools::objectChunk("Late");
    tools::addChild(object, trimesh);
    // M is material index 1, after A.
    load(mainWith({editorWith({tools::materialBlock({"A", 1, ""}), tools::materialBlock({"M", 2, ""}), object})}));
    const Mesh& mesh = *scene.getMesh(0);
    EXPECT_EQ(mesh.vertexCount, 3);
    ASSERT_EQ(mesh.faceCount, 1);
    EXPECT_EQ(mesh.faces[0].a, 2);
    EXPECT_EQ(mesh.faces[0].c, 0);
    // Flag 0x4 is stored as edgeAB 1 and edgeBC 0.
    EXPECT_EQ(mesh.faces[0].edgeAB, 1);
    EXPECT_EQ(mesh.faces[0].edgeBC, 0);
    EXPECT_EQ(mesh.faces[0].material, 1);
}

TEST_F(ThreeDsReader, RepeatedListsReplaceTheEarlierOnes)
{
    Chunk trimesh {tools::CHUNK_TRIANGLE_MESH};
    tools::addChild(trimesh, tools::vertexListChunk({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
    tools::addChild(trimesh, tools::faceListChunk({{0, 1, 2, 0x7}, {2, 1, 0, 0x7}}));
    tools::addChild(trimesh, tools::mappingChunk({{0.5f, 0.5f}}));
    // The second face, mapping and vertex lists each replace the earlier one, leaving four
    // vertices, the one face (1, 2, 3) and two coordinate pairs.
    Chunk& faces = tools::addChild(trimesh, tools::faceListChunk({{1, 2, 3, 0x1}}));
    tools::addChild(faces, tools::faceMaterialChunk("M", {0}));
    // The four-vertex list arrives after the face naming vertex 3, so that face passes the final
    // check.
    tools::addChild(trimesh, tools::vertexListChunk({{5, 0, 0}, {6, 0, 0}, {7, 0, 0}, {8, 0, 0}}));
    tools::addChild(trimesh, tools::mappingChunk({{0.25f, 0.0f}, {0.75f, 1.0f}}));
    Chunk object = tools::objectChunk("Twice");
    tools::addChild(object, trimesh);
    load(mainWith({editorWith({tools::materialBlock({"A", 1, ""}), tools::materialBlock({"M", 2, ""}), object})}));
    const Mesh& mesh = *scene.getMesh(0);
    ASSERT_EQ(mesh.vertexCount, 4);
    for (int i = 0; i < 4; i++) EXPECT_EQ(mesh.vertices[i].position.x, 5.0f + static_cast<float>(i)) << i;
    ASSERT_EQ(mesh.faceCount, 1);
    EXPECT_EQ(mesh.faces[0].a, 1);
    EXPECT_EQ(mesh.faces[0].c, 3);
    EXPECT_EQ(mesh.faces[0].edgeCA, 1);
    // The material list under the second face list still applies: M at index 1.
    EXPECT_EQ(mesh.faces[0].material, 1);
    ASSERT_EQ(mesh.uvCount, 2);
    EXPECT_EQ(mesh.uvs[0].x, 0.25f);
    // The second pair's stored v is 1 - 1.0 = 0.
    EXPECT_EQ(mesh.uvs[1].y, 0.0f);
}

TEST_F(ThreeDsReader, TextureNamesMayNotLeaveTheSceneFolder)
{
    runDeathTestsWithoutDisplay();
    // A parent step, an absolute path, and a path that climbs out through a subfolder.
    for (const char* name : {"../wall.png", "/tmp/wall.png", "maps/../../wall.png"}) {
        const Chunk root = mainWith({editorWith({tools::materialBlock({"M", 3, name})})});
        // Each name ends the process with exit code 1, after the outside-folder message and the
        // not-found error.
        EXPECT_EXIT(load(root), testing::ExitedWithCode(1),
                    "the texture map \"[^\"]*wall\\.png\" lies outside the scene's folder \"[^\"]*\"\nError: Texture "
                    "file not found!")
            << name;
    }
}

} // namespace
