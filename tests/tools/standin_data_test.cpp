/*
 * Generates the data set once into a temporary directory and checks that it can be used: listed
 * images decode at the sizes and alpha ranges their uses need, flip-book frames change, the music
 * decodes with mpg123 at the expected format and length, generation repeats per seed, and the 3DS
 * scenes walk cleanly as chunk trees. The fixture's static dir and generated flag are shared by
 * every TEST_F; SetUpTestSuite fills them before the first test and TearDownTestSuite removes the
 * directory after the last. Tests outside the fixture make and remove their own directories.
 */
#include <gtest/gtest.h>

#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "compat/corona/corona.h"
#include "tests/tools/chunk_walk.h"
#include "tools/image.h"
#include "tools/standin_data.h"
#include "tools/standin_images.h"
#include "tools/standin_scenes.h"

using namespace tools;
namespace fs = std::filesystem;

namespace {

std::string makeTempDir()
{
    // mkdtemp rewrites the trailing XXXXXX in place, so the pattern must be a writable string; on
    // failure the empty string is returned, and callers test for that.
    std::string pattern = testing::TempDir() + "morvane-standin-XXXXXX";
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

std::vector<uint8_t> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

bool decode(const std::string& path, Decoded& out)
{
    // Converting to B8G8R8A8 makes each pixel, read as a uint32 on a little-endian machine,
    // 0xAARRGGBB, so alpha is the top byte the tests shift out with >> 24.
    CorImage* img = CorConvertImage(CorOpenImage(path.c_str(), COR_FF_AUTODETECT), COR_PF_B8G8R8A8);
    if (!img) return false;
    out.width = img->getWidth();
    out.height = img->getHeight();
    // The pixels belong to the image, so they are copied out before destroy() releases it.
    const uint32_t* p = static_cast<const uint32_t*>(img->getPixels());
    out.pixels.assign(p, p + size_t(out.width) * out.height);
    img->destroy();
    return true;
}

// n & (n - 1) clears the lowest set bit, so only a single set bit gives zero: 256 & 255 is 0, but
// 384 & 383 is 256.
bool isPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

} // namespace

// One data set per test program: generating it takes a second or two.
class StandinData : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir = new std::string(makeTempDir());
        std::string error;
        generated = !dir->empty() && makeStandinData(*dir, 1, error);
        if (!generated) ADD_FAILURE() << "generation failed: " << error;
    }
    static void TearDownTestSuite()
    {
        if (!dir->empty()) fs::remove_all(*dir);
        delete dir;
    }
    // Each test stops here when generation failed, so none of them reads files that were never
    // written.
    void SetUp() override { ASSERT_TRUE(generated); }
    static std::string at(const std::string& relative) { return *dir + "/" + relative; }

    static std::string* dir;
    static bool generated;
};

std::string* StandinData::dir = nullptr;
bool StandinData::generated = false;

TEST_F(StandinData, EveryImageOfTheListsDecodesAtTheSizeItsUseNeeds)
{
    // Drawn by level blends: transparent where the picture under them must show.
    const std::set<std::string> blended = {
        "data/mess/over2.png",    "data/mess/over3.png",    "data/mess/over4.png",      "data/mess/over5.png",
        "data/textpverlay/3.png", "data/textpverlay/4.png", "data/textpverlay/twe.png", "data/textpverlay/2.png",
        "data/greets/ulm.png",    "data/greets/1.png",      "data/greets/2.png",        "data/greets/3.png",
        "data/greets/4.png",      "data/greets/5.png",      "data/greets/6.png",        "data/mess/credend.png"};
    // Counts every path of every list, so an image added to or dropped from the lists moves the
    // total away from 71.
    size_t count = 0;
    for (const auto& list : imageLists())
        for (const std::string& path : list) {
            ++count;
            Decoded img;
            ASSERT_TRUE(decode(at(path), img)) << path;
            if (path == "data/mess/f2.jpg") {
                EXPECT_EQ(img.width, 256);
                EXPECT_EQ(img.height, 256);
            } else if (path == "data/mess/masksi3.png") {
                EXPECT_GT(img.width, 512);
                EXPECT_GT(img.height, 384);
            } else if (path == "data/mess/scroll.png" || path == "data/mess/scroll2.png") {
                EXPECT_EQ(img.width, 512) << path;
                EXPECT_GE(img.height, 384 + 300) << path; // the sprites move 684 rows up
            } else {
                EXPECT_EQ(img.width, 512) << path;
                EXPECT_EQ(img.height, 384) << path;
            }
            // Orders pixels by their alpha byte alone, so lo and hi are the pixels with the least
            // and the most alpha.
            auto [lo, hi] = std::minmax_element(img.pixels.begin(), img.pixels.end(),
                                                [](uint32_t a, uint32_t b) { return (a >> 24) < (b >> 24); });
            if (path == "data/mess/over1.png") {
                // Over the whole production: faint everywhere, so every scene shows through.
                EXPECT_LT(*lo >> 24, 32u);
                EXPECT_LE(*hi >> 24, 160u);
            } else if (blended.count(path)) {
                EXPECT_LT(*lo >> 24, 64u) << path;
                EXPECT_GE(*hi >> 24, 200u) << path;
            } else {
                // Every other image must be fully opaque: even its least alpha is 255.
                EXPECT_EQ(*lo >> 24, 255u) << path;
            }
        }
    EXPECT_EQ(count, 71u);
}

// The flip-books play at 25 pictures a second: each frame must move on from the one before,
// the last leading back to the first.
TEST_F(StandinData, FlipBookFramesEachMoveOnFromTheLast)
{
    // Only lists 0 and 2 are checked as flip-books; the modulo pairs the last frame with the
    // first, which closes the loop.
    for (const auto& list : {imageLists()[0], imageLists()[2]})
        for (size_t i = 0; i < list.size(); ++i) {
            Decoded a, b;
            ASSERT_TRUE(decode(at(list[i]), a) && decode(at(list[(i + 1) % list.size()]), b));
            size_t changed = 0;
            for (size_t p = 0; p < a.pixels.size(); ++p) changed += a.pixels[p] != b.pixels[p];
            // More than a twentieth of the pixels must differ; for a 512 by 384 frame that is over
            // 9830 of 196608.
            EXPECT_GT(changed, a.pixels.size() / 20) << list[i];
        }
}

TEST_F(StandinData, MusicDecodesAsStereoOfAtLeast122Seconds)
{
    mpg123_init();
    int err = 0;
    mpg123_handle* mh = mpg123_new(nullptr, &err);
    ASSERT_NE(mh, nullptr);
    ASSERT_EQ(mpg123_open(mh, at(kMusicFile).c_str()), MPG123_OK);
    long rate = 0;
    int channels = 0, encoding = 0;
    ASSERT_EQ(mpg123_getformat(mh, &rate, &channels, &encoding), MPG123_OK);
    // Scanning the whole stream makes mpg123_length exact; it counts samples per channel, so
    // dividing it by the rate gives seconds.
    ASSERT_EQ(mpg123_scan(mh), MPG123_OK);
    const double seconds = static_cast<double>(mpg123_length(mh)) / rate;
    // The beat: a loud stretch somewhere in the second after 20 s.
    std::vector<int16_t> pcm(44100 * 2);
    size_t done = 0;
    // The seek offset is in samples per channel, so this lands at 20 s; mpg123_read takes a size
    // in bytes, hence twice the element count.
    mpg123_seek(mh, 20 * 44100, SEEK_SET);
    mpg123_read(mh, reinterpret_cast<unsigned char*>(pcm.data()), pcm.size() * 2, &done);
    mpg123_close(mh);
    mpg123_delete(mh);
    EXPECT_EQ(rate, 44100);
    EXPECT_EQ(channels, 2);
    EXPECT_GE(seconds, 122.0);
    EXPECT_LT(seconds, 130.0);
    // A short read means the stream ended before 21 s.
    ASSERT_EQ(done, pcm.size() * 2);
    int peak = 0;
    for (int16_t s : pcm) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 8000);
}

TEST_F(StandinData, SameSeedGivesByteIdenticalFilesAndNoOthers)
{
    // A second generation with the same seed into a fresh directory must reproduce the fixture's
    // files byte for byte.
    const std::string again = makeTempDir();
    ASSERT_FALSE(again.empty());
    std::string error;
    ASSERT_TRUE(makeStandinData(again, 1, error)) << error;
    std::set<std::string> expected;
    for (const std::string& path : standinPaths()) {
        expected.insert(path);
        EXPECT_EQ(readFile(at(path)), readFile(again + "/" + path)) << path;
    }
    std::set<std::string> found;
    // Paths are made relative to the root so they compare with standinPaths(); an extra or a
    // missing file makes the two sets differ.
    for (const auto& entry : fs::recursive_directory_iterator(again))
        if (entry.is_regular_file()) found.insert(fs::relative(entry.path(), again).string());
    fs::remove_all(again);
    EXPECT_EQ(found, expected);
    EXPECT_TRUE(expected.count(kSineTableFile));
}

TEST(StandinImages, SeedChangesThePictures)
{
    const std::string dir = makeTempDir();
    ASSERT_FALSE(dir.empty());
    // The first picture entry is written with seeds 1 and 2 into two separate trees, whose folders
    // are made first.
    const PictureFile entry = pictureFiles().front();
    fs::create_directories(fs::path(dir + "/a/" + entry.path).parent_path());
    fs::create_directories(fs::path(dir + "/b/" + entry.path).parent_path());
    ASSERT_TRUE(writeStandinImage(dir + "/a", entry, 1));
    ASSERT_TRUE(writeStandinImage(dir + "/b", entry, 2));
    const bool same = readFile(dir + "/a/" + entry.path) == readFile(dir + "/b/" + entry.path);
    fs::remove_all(dir);
    EXPECT_FALSE(same);
}

TEST(StandinImages, PngFilesKeepEveryChannelAndDropAlphaWhenAskedTo)
{
    const std::string dir = makeTempDir();
    ASSERT_FALSE(dir.empty());
    Image img = makeImage(3, 2, 0);
    // Pixels are 0xAARRGGBB with alpha of 0, partial and full, and each colour channel set on its
    // own in some pixel.
    img.pixels = {0x00000000, 0x80FF0000, 0xFF00FF00, 0x400000FF, 0xC0123456, 0xFFFFFFFF};
    ASSERT_TRUE(savePng(dir + "/a.png", img, true));
    ASSERT_TRUE(savePng(dir + "/rgb.png", img, false));
    EXPECT_FALSE(savePng(dir + "/missing/a.png", img, true));
    Decoded withAlpha, opaque;
    const bool decoded = decode(dir + "/a.png", withAlpha) && decode(dir + "/rgb.png", opaque);
    fs::remove_all(dir);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(withAlpha.width, 3);
    EXPECT_EQ(withAlpha.height, 2);
    EXPECT_EQ(withAlpha.pixels, img.pixels);
    // The file without alpha decodes opaque with its colours kept: OR with 0xFF000000 sets only
    // the alpha byte, e.g. 0x400000FF becomes 0xFF0000FF.
    for (size_t i = 0; i < img.pixels.size(); ++i) EXPECT_EQ(opaque.pixels[i], img.pixels[i] | 0xFF000000u) << i;
}

namespace {

struct SceneFacts {
    bool keyframer = false;
    int cameras = 0;
    int cameraTracks = 0;
    int targetTracks = 0;
    int nodes = 0;
    std::set<int> renderTypes;
    std::vector<std::string> textures;
    bool texturedMeshesMapped = true;
};

// Reads the fields as a C string up to their first zero byte; fieldBytes gives the chunks read
// this way no nested chunks, so their fields are their whole body.
std::string fieldString(const WalkedChunk& c) { return std::string(reinterpret_cast<const char*>(c.fields.data())); }

// Chunks arrive in walk order, a parent before its children and children in file order. name keeps
// the last 0xA000 name seen, and the first two bytes of a 0xA100 chunk, read as signed, give a
// render type; type 3 marks that name as textured.
void noteMaterial(const WalkedChunk& c, SceneFacts& f, std::set<std::string>& textured, std::string& name)
{
    if (c.id == 0xA000) name = fieldString(c);
    if (c.id == 0xA100) {
        const int type = static_cast<int16_t>(readU16(c.fields.data()));
        f.renderTypes.insert(type);
        if (type == 3) textured.insert(name);
    }
    if (c.id == 0xA300) f.textures.push_back(fieldString(c));
}

// A mesh under a textured material needs one texture coordinate pair per vertex.
void noteMesh(const WalkedChunk& trimesh, const std::set<std::string>& textured, SceneFacts& f)
{
    // The counts come from the first two bytes of the 0x4110 and 0x4140 fields; a 0x4130 chunk
    // that names a textured material marks the mesh as textured.
    size_t vertices = 0, uvs = 0;
    bool usesTexture = false;
    std::vector<const WalkedChunk*> all;
    collectIds(trimesh, all);
    for (const WalkedChunk* c : all) {
        if (c->id == 0x4110) vertices = readU16(c->fields.data());
        if (c->id == 0x4140) uvs = readU16(c->fields.data());
        if (c->id == 0x4130 && textured.count(fieldString(*c))) usesTexture = true;
    }
    // Only textured meshes are checked; one without a 0x4140 chunk keeps uvs at 0 and fails if it
    // has any vertices.
    if (usesTexture && uvs != vertices) f.texturedMeshesMapped = false;
}

SceneFacts factsOf(const WalkedChunk& main)
{
    SceneFacts f;
    std::set<std::string> textured;
    std::string material;
    std::vector<const WalkedChunk*> all;
    collectIds(main, all);
    // A mesh is checked against the textured names seen earlier in this walk, so a material that
    // appears after the mesh does not count for it.
    for (const WalkedChunk* c : all) {
        noteMaterial(*c, f, textured, material);
        f.keyframer |= c->id == 0xB000;
        f.cameras += c->id == 0x4700;
        f.cameraTracks += c->id == 0xB003;
        f.targetTracks += c->id == 0xB004;
        f.nodes += c->id >= 0xB001 && c->id <= 0xB007;
        if (c->id == 0x4100) noteMesh(*c, textured, f);
    }
    return f;
}

} // namespace

TEST_F(StandinData, ScenesAreWellFormedAndTakeEveryAnimationPath)
{
    struct Expect {
        const char* path;
        bool keyframer;
        bool camera;
    };
    const Expect expected[] = {
        {"data/scene/spiky/spiky.3ds", false, false}, // fixed spin in front of the eye
        {"data/dromvik/templom2.3ds", false, true},   // the camera's own view
        {"data/scene/cube2/cube2.3ds", true, false},  // placed by the effect's keys
        {"data/dromvik/demo013.3ds", true, true},     // camera and target tracks
        {"data/dromvik/acti2.3ds", true, true},
    };
    std::set<int> renderTypes;
    for (const Expect& e : expected) {
        const std::vector<uint8_t> bytes = readFile(at(e.path));
        WalkedChunk main;
        std::string why;
        ASSERT_TRUE(walkChunk(bytes.data(), bytes.size(), main, why)) << e.path << ": " << why;
        EXPECT_EQ(main.id, 0x4D4D) << e.path;
        // The outermost chunk must span the whole file, leaving no bytes after it.
        EXPECT_EQ(main.length, bytes.size()) << e.path;
        const SceneFacts f = factsOf(main);
        EXPECT_EQ(f.keyframer, e.keyframer) << e.path;
        EXPECT_EQ(f.cameras > 0, e.camera) << e.path;
        // Only scenes with both a keyframer and a camera must have exactly one camera track and
        // one target track.
        if (e.keyframer && e.camera) {
            EXPECT_EQ(f.cameraTracks, 1) << e.path;
            EXPECT_EQ(f.targetTracks, 1) << e.path;
        }
        EXPECT_TRUE(f.texturedMeshesMapped) << e.path;
        renderTypes.insert(f.renderTypes.begin(), f.renderTypes.end());
        const std::string folder = fs::path(e.path).parent_path().string();
        EXPECT_FALSE(f.textures.empty()) << e.path;
        for (const std::string& name : f.textures) {
            Decoded map;
            ASSERT_TRUE(decode(at(folder + "/" + name), map)) << name;
            // Both sides must be powers of two: 256 by 128 passes, but 512 by 384 fails.
            EXPECT_TRUE(isPowerOfTwo(map.width) && isPowerOfTwo(map.height)) << name;
        }
    }
    // Across the five scenes, render types 1, 2 and 3 must each appear, and no other type may.
    EXPECT_EQ(renderTypes, (std::set<int> {1, 2, 3}));
}
