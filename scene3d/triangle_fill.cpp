/*
 * Draws flat-coloured and textured triangles into a pixel buffer, testing and writing the shared
 * zBuffer through fillTriangle. The public entry points read the global pixelPath: the Wider path
 * goes to whole-triangle AVX2 fills, and the Wide and Plain paths pass a per-row span function to
 * fillTriangle, which sets up the edges and calls the span once for each non-empty row. The Plain
 * entry points skip the dispatch and always use the plain spans.
 */
#include "core/frame_buffers.h"
#include "core/pixel_path.h"
#include "scene3d/flat_span.h"
#include "scene3d/rasteriser_variants.h"
#include "scene3d/textured_span.h"
#include "scene3d/triangle_setup.h"

namespace {

using FlatSpan = void (*)(uint32_t*, float*, int, const EdgeEntry&, const EdgeEntry&, int, uint32_t);

// The span function is a template argument, so each instantiation calls it directly; the colour is
// captured by value into the row lambda.
template <FlatSpan flatSpan>
void drawFlatWith(uint32_t* pixels, int width, int height, const ScreenVertex v[3], uint32_t colour)
{
    fillTriangle(pixels, width, height, v,
                 [colour](uint32_t* p, float* z, int count, const EdgeEntry& l, const EdgeEntry& r, int skip) {
                     flatSpan(p, z, count, l, r, skip, colour);
                 });
}

} // namespace

void drawFlatTriangle(uint32_t* pixels, int width, int height, const ScreenVertex v[3], uint32_t colour)
{
    switch (pixelPath) {
    case PixelPath::Wider: fillFlatTriangleWider(pixels, width, height, v, colour); break;
    case PixelPath::Wide: drawFlatWith<flatSpanFast>(pixels, width, height, v, colour); break;
    case PixelPath::Plain: drawFlatWith<flatSpanPlain>(pixels, width, height, v, colour); break;
    }
}

void drawFlatTrianglePlain(uint32_t* pixels, int width, int height, const ScreenVertex v[3], uint32_t colour)
{
    drawFlatWith<flatSpanPlain>(pixels, width, height, v, colour);
}

// The top byte is zero, as in the other packed 0xRRGGBB colours.
void drawWhiteTriangle(uint32_t* pixels, int width, int height, const ScreenVertex v[3])
{
    drawFlatTriangle(pixels, width, height, v, 0x00FFFFFFu);
}

namespace {

using TexturedSpan = void (*)(uint32_t*, float*, int, const EdgeEntry&, const EdgeEntry&, int, const TexelSource&);

template <TexturedSpan texturedSpan>
void drawTexturedWith(uint32_t* pixels, int width, int height, const ScreenVertex v[3], const TexelSource& source)
{
    // Capturing by reference is enough, since fillTriangle returns before source goes out of
    // scope.
    fillTriangle(pixels, width, height, v,
                 [&source](uint32_t* p, float* z, int count, const EdgeEntry& l, const EdgeEntry& r, int skip) {
                     texturedSpan(p, z, count, l, r, skip, source);
                 });
}

// False for a texture there is nothing to read from.
bool texelSourceOf(const uint32_t* texels, int texWidth, int texHeight, TexelSource& source)
{
    if (texels == nullptr || texWidth <= 0 || texHeight <= 0) return false;
    // Holds the texels, the width, the last column and row index, and both sizes as floats; a
    // 256×128 texture gives 255 and 127.
    source = {
        texels, texWidth, texWidth - 1, texHeight - 1, static_cast<float>(texWidth), static_cast<float>(texHeight)};
    return true;
}

} // namespace

void drawTexturedTriangle(uint32_t* pixels, int width, int height, const ScreenVertex v[3], const uint32_t* texels,
                          int texWidth, int texHeight)
{
    TexelSource source;
    // A null or empty texture draws nothing, on every path.
    if (!texelSourceOf(texels, texWidth, texHeight, source)) return;
    switch (pixelPath) {
    case PixelPath::Wider: fillTexturedTriangleWider(pixels, width, height, v, source); break;
    case PixelPath::Wide: drawTexturedWith<texturedSpanFast>(pixels, width, height, v, source); break;
    case PixelPath::Plain: drawTexturedWith<texturedSpanPlain>(pixels, width, height, v, source); break;
    }
}

void drawTexturedTrianglePlain(uint32_t* pixels, int width, int height, const ScreenVertex v[3], const uint32_t* texels,
                               int texWidth, int texHeight)
{
    TexelSource source;
    if (texelSourceOf(texels, texWidth, texHeight, source))
        drawTexturedWith<texturedSpanPlain>(pixels, width, height, v, source);
}
