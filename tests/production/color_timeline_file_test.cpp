/*
 * Tests ColorTimelineFile by building layers and keys in memory, writing them to a per-test
 * temporary file, and reading them back. As the expected bytes show, the file holds a 32-bit layer
 * count, then for each layer a 32-bit type and key count followed by its 33-byte keys, all
 * little-endian. Damaged files are written byte by byte through store to check that read keeps
 * every complete part. The last test turns a read timeline into effects on an EffectManager.
 */
#include "production/color_timeline_file.h"

#include "core/effect_manager.h"
#include "effects/fx_fill_color.h"
#include "effects/fx_image.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

// Appends v low byte first, so put32(b, 3) adds 3, 0, 0, 0, the order of the file's integers.
void put32(Bytes& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// Stores a float by its IEEE bit pattern, so 1.0f adds 00 00 80 3F.
void putF(Bytes& b, float v) { put32(b, std::bit_cast<uint32_t>(v)); }

// One 33-byte key record.
void putKey(Bytes& b, uint8_t flag, const float (&values)[8])
{
    // The flag byte comes first, then from r, g, b, to r, g, b, start and end: 1 + 8 × 4 = 33
    // bytes.
    b.push_back(flag);
    for (const float v : values) putF(b, v);
}

struct TimelineTest : testing::Test {
    // Named by process id and test name, so parallel runs and separate tests never share a file;
    // TearDown removes it.
    fs::path dir = fs::path(testing::TempDir()) / ("timeline-" + std::to_string(::getpid()) + "-" +
                                                   testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string path = (dir / "colors.bin").string();

    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    Bytes contents() const
    {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    void store(const Bytes& b) const
    {
        // Overwrites the file with exactly these bytes, which is how read is fed damaged input.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    void save(ColorTimelineFile& timeline) const
    {
        // Close comes before contents() reads the file back.
        timeline.openForWriting(path.c_str());
        timeline.write();
        timeline.close();
    }
};

TEST_F(TimelineTest, EmptyTimelineIsFourZeroBytesAndReadsBackEmpty)
{
    ColorTimelineFile timeline;
    EXPECT_EQ(timeline.getLayerCount(), 0);
    save(timeline);
    // An empty timeline is just its layer count, a 32-bit zero.
    EXPECT_EQ(contents(), Bytes({0, 0, 0, 0}));
    ColorTimelineFile back;
    back.read(path.c_str());
    EXPECT_EQ(back.getLayerCount(), 0);
    EXPECT_NE(back.file, nullptr) << "read leaves the file open";
    back.close();
    EXPECT_EQ(back.file, nullptr);
}

TEST_F(TimelineTest, FillLayerWithOneKeyWritesItsExactBytes)
{
    ColorTimelineFile timeline;
    ColorTimelineLayer* layer = timeline.addLayer();
    // Type 0 is the layer buildEffects turns into an FX_FillColor. As the expected bytes show,
    // addColorKey stores flag 1 along with from, to, start and end.
    layer->type = 0;
    layer->addColorKey(Color(1.0f, 1.0f, 1.0f), Color(0.0f, 0.0f, 0.0f), 2.0f, 3.0f);
    save(timeline);
    // The 4-byte layer count, the 8-byte layer header (type, then key count) and one 33-byte key
    // make 45 bytes.
    const Bytes expected = {1,
                            0,
                            0,
                            0,
                            /* type */ 0,
                            0,
                            0,
                            0,
                            /* keys */ 1,
                            0,
                            0,
                            0,
                            /* flag */ 1,
                            0x00,
                            0x00,
                            0x80,
                            0x3F,
                            0x00,
                            0x00,
                            0x80,
                            0x3F,
                            0x00,
                            0x00,
                            0x80,
                            0x3F, // from 1.0 x 3
                            0,
                            0,
                            0,
                            0,
                            0,
                            0,
                            0,
                            0,
                            0,
                            0,
                            0,
                            0, // to 0.0 x 3
                            0x00,
                            0x00,
                            0x00,
                            0x40,
                            0x00,
                            0x00,
                            0x40,
                            0x40}; // 2.0, 3.0
    EXPECT_EQ(contents().size(), 4u + 41u);
    EXPECT_EQ(contents(), expected);
}

TEST_F(TimelineTest, LayersOfEveryTypeRoundTripWithTheirKeys)
{
    ColorTimelineFile timeline;
    ColorTimelineLayer* fill = timeline.addLayer();
    fill->addColorKey(Color(0x993333), Color(0x0F0F0A), 1.5f, 4.25f);
    fill->addKey();
    // addKey appends a key; getKey(1) reaches it. Its flag 7, negative start and 1e9 end must
    // survive the round trip unchanged.
    ColorTimelineKey* blank = fill->getKey(1);
    ASSERT_NE(blank, nullptr);
    blank->flag = 7;
    blank->from.set(0.1f, 0.2f, 0.3f);
    blank->start = -1.0f;
    blank->end = 1e9f;
    ColorTimelineLayer* other = timeline.addLayer();
    other->type = 1;
    other->addColorKey(Color(0.25f, 0.5f, 0.75f), Color(1.0f, 0.0f, 0.5f), 0.0f, 1.0f);
    // A keyless type 2 layer still writes its 8-byte header. The total is 4 + 3 × 8 + 3 keys × 33
    // = 127 bytes.
    timeline.addLayer()->type = 2;
    save(timeline);
    EXPECT_EQ(contents().size(), 4u + 3 * 8u + 3 * 33u);

    ColorTimelineFile back;
    back.read(path.c_str());
    ASSERT_EQ(back.getLayerCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const ColorTimelineLayer* a = timeline.getLayer(i);
        const ColorTimelineLayer* b = back.getLayer(i);
        ASSERT_EQ(b->getType(), a->getType()) << "layer " << i;
        ASSERT_EQ(b->getKeyCount(), a->getKeyCount()) << "layer " << i;
        for (int k = 0; k < a->getKeyCount(); ++k) {
            const ColorTimelineKey& x = *a->getKey(k);
            const ColorTimelineKey& y = *b->getKey(k);
            EXPECT_EQ(y.flag, x.flag);
            EXPECT_EQ(y.from.r, x.from.r);
            EXPECT_EQ(y.from.g, x.from.g);
            EXPECT_EQ(y.from.b, x.from.b);
            EXPECT_EQ(y.to.r, x.to.r);
            EXPECT_EQ(y.to.g, x.to.g);
            EXPECT_EQ(y.to.b, x.to.b);
            EXPECT_EQ(y.start, x.start);
            EXPECT_EQ(y.end, x.end);
            EXPECT_EQ(y.from.rgb, Color().rgb) << "the packed value is not stored";
        }
    }
    // Indexes past either end give nullptr rather than failing.
    EXPECT_EQ(back.getLayer(3), nullptr);
    EXPECT_EQ(back.getLayer(-1), nullptr);
    EXPECT_EQ(back.getLayer(0)->getKey(2), nullptr);
}

TEST_F(TimelineTest, DamagedFilesLoadTheCompletePartAndNothingPastIt)
{
    // k1 sets flag 1, from.r 1, to.g 1 and end 6. Whenever layer 0 keeps a key, the checks below
    // look for these values, proving the key came from the right bytes.
    const float k1[8] = {1, 0, 0, 0, 1, 0, 5, 6};
    const float k2[8] = {0, 0, 1, 1, 1, 1, 7, 8};
    struct Case {
        const char* name;
        Bytes bytes;
        std::vector<int> keysPerLayer;
    };
    std::vector<Case> cases;
    cases.push_back({"empty file", {}, {}});
    // Two bytes cannot hold the count, so nothing loads.
    cases.push_back({"count cut short", {1, 0}, {}});
    {
        Bytes b;
        put32(b, 3); // three promised, one there
        put32(b, 0);
        put32(b, 1);
        putKey(b, 1, k1);
        // The first layer reads whole with its key. The second layer's header is absent, so only
        // one layer is kept.
        cases.push_back({"fewer layers than counted", b, {1}});
    }
    {
        Bytes b;
        put32(b, 2);
        put32(b, 0);
        put32(b, 0x7FFFFFFF); // keys promised far past the file
        putKey(b, 1, k1);
        putKey(b, 0, k2);
        b.erase(b.end() - 5, b.end()); // and the last one cut
        // The first key reads whole, but the second has only 28 of its 33 bytes, so layer 0 keeps
        // one key. No second layer is read either.
        cases.push_back({"huge key count, cut key", b, {1}});
    }
    {
        Bytes b;
        put32(b, 0x7FFFFFFF);
        put32(b, 2);
        put32(b, 0);
        put32(b, 0);
        put32(b, 0);
        put32(b, 3);
        put32(b, 3); // header read, keys missing
        // Three whole headers follow (type 2 with 0 keys, type 0 with 0 keys, type 3 with 3 keys).
        // The third layer loads with no keys even though its keys are missing.
        cases.push_back({"huge layer count", b, {0, 0, 0}});
    }
    {
        Bytes b;
        put32(b, 2);
        put32(b, 0);
        put32(b, static_cast<uint32_t>(-4)); // reads no key; the next layer follows
        put32(b, 2);
        put32(b, 2);
        putKey(b, 1, k1);
        putKey(b, 0, k2);
        // The count of -4 reads no keys. The next header, type 2 with 2 keys, then reads both
        // keys, giving 0 and 2.
        cases.push_back({"negative key count", b, {0, 2}});
    }
    {
        Bytes b;
        put32(b, static_cast<uint32_t>(-1));
        put32(b, 0);
        put32(b, 0);
        // A negative layer count loads no layers, even with a header after it.
        cases.push_back({"negative layer count", b, {}});
    }
    for (const Case& c : cases) {
        store(c.bytes);
        ColorTimelineFile timeline;
        timeline.read(path.c_str());
        // ASSERT here so a wrong count stops the case before getLayer runs past the layers that
        // loaded.
        ASSERT_EQ(timeline.getLayerCount(), static_cast<int>(c.keysPerLayer.size())) << c.name;
        for (int i = 0; i < timeline.getLayerCount(); ++i)
            EXPECT_EQ(timeline.getLayer(i)->getKeyCount(), c.keysPerLayer[i]) << c.name << " layer " << i;
        if (timeline.getLayerCount() > 0 && timeline.getLayer(0)->getKeyCount() > 0) {
            const ColorTimelineKey& key = *timeline.getLayer(0)->getKey(0);
            EXPECT_EQ(key.flag, 1) << c.name;
            EXPECT_EQ(key.from.r, 1.0f) << c.name;
            EXPECT_EQ(key.to.g, 1.0f) << c.name;
            EXPECT_EQ(key.end, 6.0f) << c.name;
        }
    }
}

TEST_F(TimelineTest, MissingFileLoadsNothingAndWritingWithoutAFileWritesNothing)
{
    ColorTimelineFile timeline;
    // A missing file loads nothing and leaves file null.
    timeline.read((dir / "absent.bin").string().c_str());
    EXPECT_EQ(timeline.getLayerCount(), 0);
    EXPECT_EQ(timeline.file, nullptr);
    timeline.addLayer();
    // Writing with no file open, then again after openForWriting fails on a directory that does
    // not exist, must only do nothing; close with no file too.
    timeline.write();
    timeline.openForWriting((dir / "no" / "such" / "dir.bin").string().c_str());
    EXPECT_EQ(timeline.file, nullptr);
    timeline.write();
    timeline.close();
}

TEST_F(TimelineTest, ReadingAgainAppendsTheFilesLayers)
{
    ColorTimelineFile timeline;
    timeline.addLayer()->type = 2;
    save(timeline);
    ColorTimelineFile back;
    back.read(path.c_str());
    // read appends rather than replaces, so two reads of a one-layer file give two layers.
    back.read(path.c_str());
    EXPECT_EQ(back.getLayerCount(), 2);
}

TEST_F(TimelineTest, BuildEffectsMakesFillsAndImagesInLayerOrder)
{
    ColorTimelineFile timeline;
    ColorTimelineLayer* fixed = timeline.addLayer();
    // Two keys made with addKey both count as fixed: the fill gets no colour keys and takes the
    // last key's colour.
    fixed->addKey();
    fixed->getKey(0)->from = Color(0x112233);
    fixed->addKey();
    fixed->getKey(1)->from = Color(0x445566);
    fixed->getKey(1)->flag = 2; // anything but 1 is a fixed colour
    timeline.addLayer()->type = 1;
    timeline.addLayer()->type = 2;
    ColorTimelineLayer* animated = timeline.addLayer();
    animated->addColorKey(Color(0xFFFFFF), Color(0x000000), 2.0f, 3.0f);
    save(timeline);
    ColorTimelineFile back;
    back.read(path.c_str());

    EffectManager manager;
    manager.init(512, 384);
    FX_FillColor first(512, 384, 1);
    // The effect already in the manager stays first. buildEffects appends after it, one effect per
    // layer except type 1.
    manager.addEffect(&first);
    back.buildEffects(&manager);
    ASSERT_EQ(manager.getEffectCount(), 4) << "the type 1 layer builds nothing";
    EXPECT_EQ(manager.getEffect(0), &first);

    auto* fill = static_cast<FX_FillColor*>(manager.getEffect(1));
    EXPECT_EQ(fill->kind, 0);
    EXPECT_EQ(fill->blendMode, 0);
    EXPECT_TRUE(fill->colorKeys.empty());
    EXPECT_EQ(fill->colorWord(), 0x445566u) << "the last fixed key's colour";

    auto* image = static_cast<FX_Image*>(manager.getEffect(2));
    // The type 2 layer gives an FX_Image with no texture.
    EXPECT_EQ(image->kind, 2);
    EXPECT_EQ(image->texture, nullptr);

    auto* flash = static_cast<FX_FillColor*>(manager.getEffect(3));
    ASSERT_EQ(flash->colorKeys.size(), 1u);
    // The effect spans 0 to 10 and the key runs from 2 to 3, so at 2.5 it is halfway from white to
    // black: 255 × 0.5 = 127.5 shows as 0x7F per channel.
    flash->setTime(0.0f, 10.0f);
    PixelArray screen(512, 384);
    flash->isActive(2.5f);
    flash->update();
    flash->setTarget(&screen);
    flash->render();
    EXPECT_EQ(screen.pixels[0], 0x007F7F7Fu) << "white to black, halfway";

    // A null manager must be ignored.
    back.buildEffects(nullptr);
}

} // namespace
