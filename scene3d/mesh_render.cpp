#include "scene3d/mesh.h"
#include "scene3d/mesh_pipeline.h"
#include "scene3d/mesh_render_modes.h"

void Mesh::render(uint32_t* pixels, int width, int height, Material** materials)
{
    if (renderMode == -1) {
        renderJittered(*this, pixels, width, height);
        return;
    }
    // The other drawn modes clip through buffers that a mesh added after
    // Scene::prepareBuffers does not have.
    if (!hasClipBuffers(*this)) return;
    switch (renderMode) {
    case -2:
        renderBuildUp(*this, pixels);
        break;
    case 16:
        renderFlaggedEdges(*this, pixels, width, height);
        break;
    case 1:
        renderShaded(*this, pixels);
        break;
    case 2:
        renderWhite(*this, pixels);
        break;
    case 7:
        renderWhiteEdges(*this, pixels);
        break;
    case 3:
    case 6:
        renderTextured(*this, pixels, materials);
        break;
    case 4:
        renderBlue(*this, pixels);
        break;
    default:
        // 5, 0 and every other value draw nothing.
        break;
    }
}
