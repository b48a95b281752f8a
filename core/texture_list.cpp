/*
 * Keeps owned texture pointers in an array that is rebuilt one slot longer on each add and freed
 * all at once.
 */
#include "core/texture_list.h"

#include <algorithm>

TextureList::~TextureList() { destroyAll(); }

void TextureList::add(const char* fileName)
{
    Texture** grown = new Texture*[count + 1];
    std::copy_n(items, count, grown);
    delete[] items;
    items = grown;
    Texture* texture = new Texture;
    items[count] = texture;
    ++count;
    // Loading follows the append, so the new texture already sits at index count - 1.
    texture->load(fileName);
}

Texture* TextureList::get(int index) const { return index >= 0 && index < count ? items[index] : nullptr; }

void TextureList::destroyAll()
{
    for (int i = 0; i < count; ++i) delete items[i];
    delete[] items;
    items = nullptr;
    count = 0;
}
