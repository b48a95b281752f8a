#include "core/frame_buffers.h"
#include "core/pixel_path.h"
#include "scene3d/flat_span.h"
#include "scene3d/rasteriser_variants.h"
#include "scene3d/rasterisers.h"
#include "scene3d/textured_span.h"

#include <gtest/gtest.h>
#include <linux/hw_breakpoint.h>
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

constexpr int kW = 512;
constexpr int kH = 384;
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A 256 x 128 texture whose every texel names its own index.
std::vector<uint32_t> indexTexture(int width, int height)
{
    std::vector<uint32_t> texels(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < texels.size(); ++i) texels[i] = 0xA0000000u | static_cast<uint32_t>(i);
    return texels;
}

TexelSource sourceOf(const std::vector<uint32_t>& texels, int width, int height)
{
    return TexelSource {
        texels.data(), width, width - 1, height - 1, static_cast<float>(width), static_cast<float>(height)};
}

using TexturedSpan = void (*)(uint32_t*, float*, int, const EdgeEntry&, const EdgeEntry&, int, const TexelSource&);
using FlatSpan = void (*)(uint32_t*, float*, int, const EdgeEntry&, const EdgeEntry&, int, uint32_t);

// The span loops that draw on each pixel path.
struct SpanLoops {
    TexturedSpan textured;
    FlatSpan flat;
};

SpanLoops spanLoopsOf(PixelPath path)
{
    switch (path) {
    case PixelPath::Wider: return {texturedSpanWider, flatSpanWider};
    case PixelPath::Wide: return {texturedSpanFast, flatSpanFast};
    case PixelPath::Plain: break;
    }
    return {texturedSpanPlain, flatSpanPlain};
}

// The fast paths this machine runs.
std::vector<PixelPath> fastPaths()
{
    std::vector<PixelPath> paths = runnablePixelPaths();
    paths.erase(paths.begin());
    return paths;
}

// Row ends: left at x = -3.25 with its values, right `across` columns further.
struct SpanCase {
    const char* name;
    float invZ, uOverZ, vOverZ;
    float across;
    float invZEnd, uOverZEnd, vOverZEnd;
};

// Draws the textured and then the flat span both ways over the same pixels and depths, at every length 1..19, every
// start offset 0..7 and with and without columns cut off on the left, and compares the whole room: nothing may be
// written outside the span.
void expectSpansEqual(const SpanCase& c, const std::vector<float>& depths, const TexelSource& source)
{
    constexpr int kRoom = 32;
    constexpr int kOffsets = 8;
    const EdgeEntry l {-3.25f, c.invZ, c.uOverZ, c.vOverZ};
    const EdgeEntry r {-3.25f + c.across, c.invZEnd, c.uOverZEnd, c.vOverZEnd};
    for (PixelPath path : fastPaths()) {
        const SpanLoops fast = spanLoopsOf(path);
        for (int pass = 0; pass < 2 * kOffsets; ++pass) {
            const int offset = pass % kOffsets;
            const int skip = pass < kOffsets ? 0 : 3;
            for (int count = 1; count <= 19; ++count) {
                std::vector<uint32_t> plainPixels(kRoom, 0x11u), fastPixels(kRoom, 0x11u);
                std::vector<float> plainZ(depths), fastZ(depths);
                texturedSpanPlain(plainPixels.data() + offset, plainZ.data() + offset, count, l, r, skip, source);
                fast.textured(fastPixels.data() + offset, fastZ.data() + offset, count, l, r, skip, source);
                // The flat spans over what the textured ones left.
                flatSpanPlain(plainPixels.data() + offset, plainZ.data() + offset, count, l, r, skip, 0x00ABCDEFu);
                fast.flat(fastPixels.data() + offset, fastZ.data() + offset, count, l, r, skip, 0x00ABCDEFu);
                ASSERT_EQ(fastPixels, plainPixels) << c.name << " " << pixelPathName(path) << " count " << count
                                                   << " offset " << offset << " skip " << skip;
                ASSERT_EQ(std::memcmp(fastZ.data(), plainZ.data(), kRoom * sizeof(float)), 0)
                    << c.name << " " << pixelPathName(path) << " count " << count << " offset " << offset << " skip "
                    << skip;
            }
        }
    }
}

// Two rows through the Wider loop that pairs them, lengths 1..19 beside 20 minus that, at every start offset: each
// must come out as the plain loop draws it alone. The second walks the other way, so each half of the registers meets
// every value of the case.
void expectPairedSpansEqual(const SpanCase& c, const std::vector<float>& depths, const TexelSource& source)
{
    if (widestPixelPath() != PixelPath::Wider) return;
    constexpr int kRoom = 32;
    constexpr int kOffsets = 8;
    const EdgeEntry l {-3.25f, c.invZ, c.uOverZ, c.vOverZ};
    const EdgeEntry r {-3.25f + c.across, c.invZEnd, c.uOverZEnd, c.vOverZEnd};
    const EdgeEntry back {-3.25f + c.across, c.invZ, c.uOverZ, c.vOverZ};
    const EdgeEntry forth {-3.25f, c.invZEnd, c.uOverZEnd, c.vOverZEnd};
    for (int offset = 0; offset < kOffsets; ++offset) {
        for (int count = 1; count <= 19; ++count) {
            const int offsetB = kOffsets - 1 - offset;
            const int countB = 20 - count;
            const int skip = offset % 2 * 3;
            std::vector<uint32_t> plainA(kRoom, 0x11u), plainB(kRoom, 0x11u), fastA(kRoom, 0x11u), fastB(kRoom, 0x11u);
            std::vector<float> plainZA(depths), plainZB(depths), fastZA(depths), fastZB(depths);
            texturedSpanPlain(plainA.data() + offset, plainZA.data() + offset, count, l, r, skip, source);
            texturedSpanPlain(plainB.data() + offsetB, plainZB.data() + offsetB, countB, forth, back, skip, source);
            texturedSpanPairWider({fastA.data() + offset, fastZA.data() + offset, count, &l, &r, skip},
                                  {fastB.data() + offsetB, fastZB.data() + offsetB, countB, &forth, &back, skip},
                                  source);
            ASSERT_EQ(fastA, plainA) << c.name << " count " << count << " offset " << offset;
            ASSERT_EQ(fastB, plainB) << c.name << " count " << count << " offset " << offset;
            ASSERT_EQ(std::memcmp(fastZA.data(), plainZA.data(), kRoom * sizeof(float)), 0)
                << c.name << " count " << count << " offset " << offset;
            ASSERT_EQ(std::memcmp(fastZB.data(), plainZB.data(), kRoom * sizeof(float)), 0)
                << c.name << " count " << count << " offset " << offset;
        }
    }
}

// n values of T that end where an unreadable page begins, so that a loop reading or writing
// one past them faults.
template <typename T>
class BeforeGuardPage {
public:
    explicit BeforeGuardPage(size_t n)
    {
        const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        const size_t room = (n * sizeof(T) + page - 1) / page * page;
        size = room + page;
        void* block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        base = static_cast<char*>(block);
        if (block == MAP_FAILED || mprotect(base + room, page, PROT_NONE) != 0) std::abort();
        values = reinterpret_cast<T*>(base + room) - n;
    }
    ~BeforeGuardPage() { munmap(base, size); }
    BeforeGuardPage(const BeforeGuardPage&) = delete;
    BeforeGuardPage& operator=(const BeforeGuardPage&) = delete;

    T* values;

private:
    char* base;
    size_t size;
};

// A hardware breakpoint counting the reads and writes of one 4-byte word, where the kernel lets
// the process set one. Some processors count a masked load's lanes that are off, so it sees a
// loop that reaches a word it must not, even where nothing can fault.
class WordWatch {
public:
    explicit WordWatch(const void* word)
    {
        perf_event_attr attr {};
        attr.type = PERF_TYPE_BREAKPOINT;
        attr.size = sizeof(attr);
        attr.bp_type = HW_BREAKPOINT_RW;
        attr.bp_addr = reinterpret_cast<uintptr_t>(word);
        attr.bp_len = HW_BREAKPOINT_LEN_4;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        fd = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
        // Trusted only once it has counted a plain read.
        reset();
        (void)*static_cast<const volatile uint32_t*>(word);
        if (hits() != 1) close();
    }
    ~WordWatch() { close(); }
    WordWatch(const WordWatch&) = delete;
    WordWatch& operator=(const WordWatch&) = delete;

    void reset() const
    {
        if (fd >= 0) ioctl(fd, PERF_EVENT_IOC_RESET, 0);
    }
    long long hits() const
    {
        long long n = 0;
        if (fd >= 0 && read(fd, &n, sizeof(n)) != static_cast<ssize_t>(sizeof(n))) n = -1;
        return n;
    }

private:
    void close()
    {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }

    int fd = -1;
};

} // namespace

TEST(FastSpans, EqualThePlainLoopsOnEdgeValues)
{
    const SpanCase cases[] = {
        {"ordinary", -0.1f, -0.05f, -0.02f, 30.0f, -0.13f, 0.016f, -0.029f},
        {"coordinates wrap both ways", -0.5f, 3.0f, -7.0f, 7.5f, -0.499f, -3.75f, 2.75f},
        {"beyond int: 0x80000000 masked", -1e-3f, 1e30f, -1e30f, 10.0f, -1e-3f, 2e30f, -2e30f},
        {"depth becomes infinite", -1e-4f, 0.5f, 0.5f, 4.0f, 0.0f, 0.5f, 0.5f},
        {"1/z not a number", kNaN, 0.5f, 0.5f, 9.0f, kNaN, 0.5f, 0.5f},
        {"infinite texture end", -0.1f, 0.0f, 0.0f, 20.0f, -0.1f, kInf, -kInf},
        {"steps too small to move", -0.25f, 0.25f, 0.75f, 1e6f, -0.2499f, 0.2501f, 0.7501f},
        {"denormal 1/z", -1e-40f, 1e-41f, 1e-41f, 3.0f, -4e-40f, 1e-41f, 1e-41f},
        {"ends on one column", -0.3f, 0.1f, 0.2f, 0.0f, -0.3f, 0.4f, 0.5f},
    };
    // Depths at, just above and just below the span's 1/z, far, and not a number.
    std::vector<float> depths(32);
    for (size_t i = 0; i < depths.size(); ++i) {
        const float choices[] = {2147483648.0f, -0.1f, std::nextafter(-0.1f, 0.0f), -0.2f, kNaN, -1e-3f};
        depths[i] = choices[(i * 7) % 6];
    }
    // Powers of two as drawn, and sizes whose masks are not all ones: the index stays row x width + column.
    const int sizes[][2] = {{256, 128}, {96, 40}};
    for (const auto& size : sizes) {
        const std::vector<uint32_t> texels = indexTexture(size[0], size[1]);
        const TexelSource source = sourceOf(texels, size[0], size[1]);
        for (const SpanCase& c : cases) {
            expectSpansEqual(c, depths, source);
            expectPairedSpansEqual(c, depths, source);
        }
    }
}

// Spans whose last column is the last entry of the pixels and of the depths, with a page that
// cannot be read right after: the fast loops must neither read nor write past it. Or spans that
// end two widest steps before that page, with the entry a whole step past them watched: a step's
// lanes may reach past a span's end, never a whole step, which only a pointer walking on past the
// span would. (An access running onto the unreadable page is not counted, hence the room.)
struct BufferEnd {
    static constexpr int kLongest = 17;
    static constexpr int kWidestStep = 8;
    static constexpr int kWatchGap = 2 * kWidestStep;
    static constexpr int kRoom = kLongest + kWatchGap;
    static constexpr uint32_t kPixel = 0x11u;
    static constexpr float kDepth = 2147483648.0f;
    const std::vector<uint32_t> texels = indexTexture(256, 128);
    const TexelSource source = sourceOf(texels, 256, 128);
    const EdgeEntry l {0.5f, -0.1f, -0.05f, -0.02f};
    const EdgeEntry r {30.5f, -0.13f, 0.016f, -0.029f};
    BeforeGuardPage<uint32_t> pixels {kRoom};
    BeforeGuardPage<float> depths {kRoom};
    const WordWatch pixelWatch {pixels.values + kLongest + kWidestStep - 1};
    const WordWatch depthWatch {depths.values + kLongest + kWidestStep - 1};

    // Both buffers back to their background; p and z at the count entries that end gap entries
    // before the page.
    void reset(int count, int gap, uint32_t*& p, float*& z)
    {
        std::fill(pixels.values, pixels.values + kRoom, kPixel);
        std::fill(depths.values, depths.values + kRoom, kDepth);
        p = pixels.values + kRoom - gap - count;
        z = depths.values + kRoom - gap - count;
        pixelWatch.reset();
        depthWatch.reset();
    }
    // Reads and writes of the watched entries since reset (0 where no watch could be set).
    long long watchedHits() const { return pixelWatch.hits() + depthWatch.hits(); }
};

TEST(FastSpans, SpansEndingAtTheBufferEndTouchNothingPastIt)
{
    BufferEnd end;
    const TexelSource& source = end.source;
    const EdgeEntry& l = end.l;
    const EdgeEntry& r = end.r;
    for (PixelPath path : fastPaths()) {
        const SpanLoops fast = spanLoopsOf(path);
        for (int gap : {0, BufferEnd::kWatchGap}) {
            for (int count = 1; count <= BufferEnd::kLongest; ++count) {
                for (bool textured : {true, false}) {
                    std::vector<uint32_t> plainPixels(count, BufferEnd::kPixel);
                    std::vector<float> plainZ(count, BufferEnd::kDepth);
                    uint32_t* p;
                    float* z;
                    end.reset(count, gap, p, z);
                    if (textured) {
                        texturedSpanPlain(plainPixels.data(), plainZ.data(), count, l, r, 0, source);
                        fast.textured(p, z, count, l, r, 0, source);
                    } else {
                        flatSpanPlain(plainPixels.data(), plainZ.data(), count, l, r, 0, 0x00ABCDEFu);
                        fast.flat(p, z, count, l, r, 0, 0x00ABCDEFu);
                    }
                    const auto where = [&] {
                        return testing::Message() << pixelPathName(path) << " count " << count << " gap " << gap
                                                  << " textured " << textured;
                    };
                    if (gap > 0) {
                        ASSERT_EQ(end.watchedHits(), 0) << where();
                    }
                    ASSERT_TRUE(std::equal(plainPixels.begin(), plainPixels.end(), p)) << where();
                    ASSERT_EQ(std::memcmp(plainZ.data(), z, count * sizeof(float)), 0) << where();
                }
            }
        }
    }
}

// The Wider pair walks both rows in one loop while either has columns left: a row ending at the
// buffer end, first or second of the pair, beside a row of every length, is read and written no
// further than alone, however far the other goes on.
TEST(FastSpans, PairedRowEndingAtTheBufferEndTouchesNothingPastIt)
{
    if (widestPixelPath() != PixelPath::Wider) return;
    BufferEnd end;
    const TexelSource& source = end.source;
    const EdgeEntry& l = end.l;
    const EdgeEntry& r = end.r;
    constexpr int kLongest = BufferEnd::kLongest;
    for (bool endingFirst : {false, true}) {
        for (int gap : {0, BufferEnd::kWatchGap}) {
            for (int countEnding = 1; countEnding <= kLongest; ++countEnding) {
                for (int countOther = 1; countOther <= kLongest; ++countOther) {
                    std::vector<uint32_t> plainEnding(countEnding, BufferEnd::kPixel);
                    std::vector<uint32_t> plainOther(kLongest, BufferEnd::kPixel), fastOther(plainOther);
                    std::vector<float> plainZEnding(countEnding, BufferEnd::kDepth);
                    std::vector<float> plainZOther(kLongest, BufferEnd::kDepth), fastZOther(plainZOther);
                    texturedSpanPlain(plainEnding.data(), plainZEnding.data(), countEnding, l, r, 0, source);
                    texturedSpanPlain(plainOther.data(), plainZOther.data(), countOther, l, r, 0, source);
                    uint32_t* p;
                    float* z;
                    end.reset(countEnding, gap, p, z);
                    const TexturedRow ending {p, z, countEnding, &l, &r, 0};
                    const TexturedRow other {fastOther.data(), fastZOther.data(), countOther, &l, &r, 0};
                    texturedSpanPairWider(endingFirst ? ending : other, endingFirst ? other : ending, source);
                    const auto where = [&] {
                        return testing::Message() << "counts " << countEnding << " " << countOther << " gap " << gap
                                                  << " ending first " << endingFirst;
                    };
                    if (gap > 0) {
                        ASSERT_EQ(end.watchedHits(), 0) << where();
                    }
                    ASSERT_EQ(fastOther, plainOther) << where();
                    ASSERT_EQ(fastZOther, plainZOther) << where();
                    ASSERT_TRUE(std::equal(plainEnding.begin(), plainEnding.end(), p)) << where();
                    ASSERT_EQ(std::memcmp(plainZEnding.data(), z, countEnding * sizeof(float)), 0) << where();
                }
            }
        }
    }
}

TEST(FastSpans, EqualThePlainLoopsOnRandomWalks)
{
    std::mt19937 rng(2024);
    std::uniform_real_distribution<float> invZ(-1.0f, -1e-3f), coordinate(-4.0f, 4.0f);
    std::uniform_int_distribution<int> scale(-20, 8);
    std::uniform_real_distribution<float> across01(0.5f, 1.0f);
    std::uniform_real_distribution<float> depth(-1.2f, 0.0f);
    const std::vector<uint32_t> texels = indexTexture(64, 256);
    const TexelSource source = sourceOf(texels, 64, 256);
    for (int n = 0; n < 300; ++n) {
        // Coordinates over many magnitudes, so that rounding differs from one addition to the next.
        const float m = std::ldexp(1.0f, scale(rng));
        const float across = std::ldexp(across01(rng), scale(rng) / 2 + 6);
        const SpanCase c {"random", invZ(rng), coordinate(rng) * m, coordinate(rng) * m,
                          across,   invZ(rng), coordinate(rng) * m, coordinate(rng) * m};
        std::vector<float> depths(32);
        for (float& d : depths) d = n % 3 == 0 ? 2147483648.0f : depth(rng);
        expectSpansEqual(c, depths, source);
        expectPairedSpansEqual(c, depths, source);
    }
}

// Sequences of random triangles, partly off-screen ones among them, over one depth buffer:
// the fills on every pixel path must leave every pixel and depth as the plain ones do.
TEST(FastSpans, TrianglesMatchThePlainFills)
{
    const std::vector<uint32_t> texels = indexTexture(128, 256);
    std::mt19937 rng(99);
    std::uniform_real_distribution<float> onX(0.0f, 511.99f), onY(0.0f, 383.99f);
    std::uniform_real_distribution<float> offX(-400.0f, 900.0f), offY(-300.0f, 700.0f);
    std::uniform_real_distribution<float> z(-400.0f, -1.0f), uv(-2.0f, 3.0f);
    std::vector<ScreenVertex> triangles;
    for (int n = 0; n < 600; ++n) {
        const bool partlyOff = n % 3 == 2;
        for (int k = 0; k < 3; ++k) {
            triangles.push_back(partlyOff ? ScreenVertex {offX(rng), offY(rng), z(rng), uv(rng), uv(rng)}
                                          : ScreenVertex {onX(rng), onY(rng), z(rng), uv(rng), uv(rng)});
        }
    }
    struct Result {
        std::vector<uint32_t> screen = std::vector<uint32_t>(kW * kH, 0x55u);
        std::vector<float> depths;
    };
    // Textured, or flat in a colour per triangle.
    const auto drawAll = [&](bool textured, bool fast) {
        Result out;
        clearZBuffer();
        for (size_t k = 0; k < triangles.size(); k += 3) {
            const uint32_t colour = 0x00100000u * static_cast<uint32_t>(k % 16) + static_cast<uint32_t>(k);
            if (textured)
                (fast ? drawTexturedTriangle : drawTexturedTrianglePlain)(out.screen.data(), kW, kH, &triangles[k],
                                                                          texels.data(), 128, 256);
            else
                (fast ? drawFlatTriangle : drawFlatTrianglePlain)(out.screen.data(), kW, kH, &triangles[k], colour);
        }
        out.depths.assign(zBuffer, zBuffer + kW * kH);
        return out;
    };
    for (bool textured : {true, false}) {
        const Result plain = drawAll(textured, false);
        for (PixelPath path : runnablePixelPaths()) {
            const PixelPathScope scope(path);
            const Result fast = drawAll(textured, true);
            int drawn = 0;
            for (uint32_t p : fast.screen) drawn += p != 0x55u;
            EXPECT_GT(drawn, kW * kH / 2) << "textured " << textured << " " << pixelPathName(path);
            EXPECT_TRUE(fast.screen == plain.screen) << "textured " << textured << " " << pixelPathName(path);
            EXPECT_EQ(std::memcmp(fast.depths.data(), plain.depths.data(), fast.depths.size() * sizeof(float)), 0)
                << "textured " << textured << " " << pixelPathName(path);
        }
    }
}

// Each triangle resets only its own rows of the edge tables: what earlier triangles left in
// the other rows must not reach its pixels.
TEST(EdgeTables, TriangleDrawsAlikeWhateverEarlierTrianglesLeft)
{
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> onX(0.0f, 511.99f), onY(0.0f, 383.99f);
    std::uniform_real_distribution<float> offX(-400.0f, 900.0f), offY(-300.0f, 700.0f);
    std::uniform_real_distribution<float> z(-50.0f, -1.0f);
    const auto randomTriangle = [&](bool partlyOff, ScreenVertex* t) {
        for (int k = 0; k < 3; ++k)
            t[k] = partlyOff ? ScreenVertex {offX(rng), offY(rng), z(rng), 0, 0}
                             : ScreenVertex {onX(rng), onY(rng), z(rng), 0, 0};
    };
    std::vector<uint32_t> scratch(kW * kH), afterEarlier(kW * kH), afterReset(kW * kH);
    for (int n = 0; n < 80; ++n) {
        ScreenVertex earlier[3];
        ScreenVertex later[3];
        randomTriangle(n % 2 == 0, earlier);
        randomTriangle(n % 4 < 2, later);
        std::fill(afterEarlier.begin(), afterEarlier.end(), 0u);
        std::fill(afterReset.begin(), afterReset.end(), 0u);
        drawFlatTriangle(scratch.data(), kW, kH, earlier, 0x00FF0000u);
        clearZBuffer();
        drawFlatTriangle(afterEarlier.data(), kW, kH, later, 0x0000FF00u);
        drawFlatTriangle(scratch.data(), kW, kH, earlier, 0x00FF0000u);
        resetEdgeTables();
        clearZBuffer();
        drawFlatTriangle(afterReset.data(), kW, kH, later, 0x0000FF00u);
        ASSERT_TRUE(afterEarlier == afterReset) << "triangle " << n;
    }
}
