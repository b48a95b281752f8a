/*
 * The filled render modes. Each sets up the face corners, clips and fans them through clipAndFan,
 * then projects every output triangle with forEachOutputTriangle and fills it. Shaded, white and
 * blue draw a single colour per triangle; textured takes one texture for the whole mesh from the
 * last face's material. The modes that set mesh.light write 1 into it once per output triangle.
 */
#include "core/float_to_int.h"
#include "core/frame_size.h"
#include "core/pixel_ops.h"
#include "core/vector3.h"
#include "scene3d/mesh_pipeline.h"
#include "scene3d/mesh_render_modes.h"

namespace {

void clipAndFan(Mesh& mesh, FanCopy copy)
{
    clipFaces(mesh, mesh.faceCount, false);
    fanClipped(mesh, mesh.faceCount, copy);
}

// The normal is taken over the projected corners: screen x and y with camera z.
float lightOn(const ScreenVertex p[3])
{
    const Vector3 light(-0.25f, 0.25f, -0.75f); // not normalised
    const Vector3 n = triangleNormal(Vector3(p[0].x, p[0].y, p[0].z), Vector3(p[1].x, p[1].y, p[1].z),
                                     Vector3(p[2].x, p[2].y, p[2].z));
    // The result is used as it stands by shadedFillColour, with neither vector scaled to unit
    // length here.
    return n.dot(light);
}

// One texture for the whole mesh: the last face's material's. None when the scene has
// no materials or the material has no texture at its index.
PixelArray* lastFaceTexture(const Mesh& mesh, Material** materials)
{
    if (materials == nullptr || mesh.faceCount <= 0) return nullptr;
    const int m = mesh.faces[mesh.faceCount - 1].material;
    if (m < 0) return nullptr;
    const Material* material = materials[m];
    return material == nullptr ? nullptr : material->getTexture(material->textureIndex);
}

} // namespace

float lightFactor(float s)
{
    // s at or above 1 gives full brightness, and s between 0 and 1 scales the colour by s itself.
    if (s >= 1.0f) return 1.0f;
    if (s >= 0.0f) return s;
    return 1.0f - s;
}

uint32_t shadedFillColour(uint32_t colour, float s)
{
    const float t = lightFactor(s);
    const auto scaled = [t](int channel) {
        return static_cast<uint32_t>(truncateToInt(static_cast<float>(channel) * t));
    };
    // Each channel is scaled and truncated: red 200 at s 0.5 becomes 100, then the three are
    // repacked as red, green, blue.
    return (((scaled(redOf(colour)) << 8) | scaled(greenOf(colour))) << 8) | scaled(blueOf(colour));
}

void renderShaded(Mesh& mesh, uint32_t* pixels)
{
    setUpCorners(mesh, mesh.faceCount, false, false);
    clipAndFan(mesh, FanCopy::whole);
    const uint32_t colour = mesh.colour;
    // Rebuilt from its three channels, so only the 24 colour bits reach the fill.
    const uint32_t unshaded = (static_cast<uint32_t>(redOf(colour)) << 16) |
                              (static_cast<uint32_t>(greenOf(colour)) << 8) | static_cast<uint32_t>(blueOf(colour));
    const bool shade = mesh.shade == 1;
    const bool visible = mesh.visible == 1;
    forEachOutputTriangle(mesh, [&](int, const ClipVertex*, const ScreenVertex* p) {
        mesh.light = 1;
        const uint32_t fill = shade ? shadedFillColour(colour, lightOn(p)) : unshaded;
        if (visible) drawFlatTriangle(pixels, kFrameWidth, kFrameHeight, p, fill);
    });
}

void renderWhite(Mesh& mesh, uint32_t* pixels)
{
    setUpPositions(mesh, false);
    clipAndFan(mesh, FanCopy::position);
    const bool visible = mesh.visible == 1;
    forEachOutputTriangle(mesh, [&](int, const ClipVertex*, const ScreenVertex* p) {
        mesh.light = 1;
        if (visible) drawWhiteTriangle(pixels, kFrameWidth, kFrameHeight, p);
    });
}

void renderTextured(Mesh& mesh, uint32_t* pixels, Material** materials)
{
    setUpCorners(mesh, mesh.faceCount, false, true);
    clipAndFan(mesh, FanCopy::whole);
    // This replaces any texture set through setTexture, on every render.
    mesh.texture = lastFaceTexture(mesh, materials);
    const PixelArray* texture = mesh.texture;
    // Clipping and fanning have already run, so clipOutput is up to date even when no texture is
    // found.
    if (texture == nullptr) return;
    forEachOutputTriangle(mesh, [&](int, const ClipVertex*, const ScreenVertex* p) {
        mesh.light = 1;
        drawTexturedTriangle(pixels, kFrameWidth, kFrameHeight, p, texture->pixels, texture->width, texture->height);
    });
}

void renderBlue(Mesh& mesh, uint32_t* pixels)
{
    setUpCorners(mesh, mesh.faceCount, false, true);
    clipAndFan(mesh, FanCopy::whole);
    // Every output triangle is filled pure blue, whatever the mesh's colour, visible flag and UVs.
    forEachOutputTriangle(mesh, [&](int, const ClipVertex*, const ScreenVertex* p) {
        drawFlatTriangle(pixels, kFrameWidth, kFrameHeight, p, 0x0000FFu);
    });
}
