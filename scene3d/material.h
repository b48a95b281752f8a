#pragma once
// A 3DS material: render type, name and texture maps.
#include "core/pixel_array.h"
#include "scene3d/pointer_list.h"

class Material {
public:
    // 1 flat, 2 Gouraud, 3 Phong, 6 metal; other values kept as read.
    int renderType = 0;
    int textureIndex = 0;
    char* name = nullptr;
    PointerList<PixelArray> textures;

    Material() = default;
    ~Material() { delete[] name; }
    Material(const Material&) = delete;
    Material& operator=(const Material&) = delete;

    void setRenderType(int t) { renderType = t; }
    // Takes the string over, freeing an earlier name.
    void setName(char* n)
    {
        if (n != name) delete[] name;
        name = n;
    }
    char* getName() const { return name; }
    // Loads at once; an image that cannot be loaded ends the process.
    void addTexture(const char* path);
    PixelArray* getTexture(int i) const { return textures.get(i); }
};
