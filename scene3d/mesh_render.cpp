#include "scene3d/mesh.h"
#include "scene3d/mesh_pipeline.h"
#include "scene3d/mesh_render_modes.h"

void Mesh::render(uint32_t* pixels, int width, int height, Material** materials)
{
    if (renderMode == kRenderJittered) {
        renderJittered(*this, pixels, width, height);
        return;
    }
    // The other drawn modes clip through buffers that a mesh added after
    // Scene::prepareBuffers does not have.
    if (!hasClipBuffers(*this)) return;
    switch (renderMode) {
    case kRenderBuildUp: renderBuildUp(*this, pixels); break;
    case kRenderFlaggedEdges: renderFlaggedEdges(*this, pixels, width, height); break;
    case kRenderShaded: renderShaded(*this, pixels); break;
    case kRenderWhite: renderWhite(*this, pixels); break;
    case kRenderWhiteEdges: renderWhiteEdges(*this, pixels); break;
    case kRenderTextured:
    case kRenderTexturedMetal: renderTextured(*this, pixels, materials); break;
    case kRenderBlue: renderBlue(*this, pixels); break;
    default:
        // Every other value draws nothing.
        break;
    }
}
