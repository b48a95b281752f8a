#pragma once
// An indexed list of textures, numbered from 0 in the order they were added; owns them.
#include "core/texture.h"

#include <cstdint>

class TextureList {
public:
    Texture** items = nullptr;
    int32_t count = 0;

    TextureList() = default;
    ~TextureList();
    TextureList(const TextureList&) = delete;
    TextureList& operator=(const TextureList&) = delete;

    // Appends a texture loaded from the file; a failed load ends the process.
    void add(const char* fileName);
    // None when index < 0 or index >= count.
    Texture* get(int index) const;
    // Deletes every texture and empties the list.
    void destroyAll();
};
