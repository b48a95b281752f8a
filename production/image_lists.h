#pragma once
// The production's eleven image lists, numbered 1 to 11 as the schedule refers to them.
#include "core/texture_list.h"

constexpr int imageListCount = 11;

// Index 0 is unused so that list L is lists[L].
struct ImageLists {
    TextureList* lists[imageListCount + 1] = {};
};

// The file names of list L (1..11), index 0 first, ended by a null pointer.
const char* const* imageListFiles(int list);

// Loads every list in order, each file decoded as it is added; a missing image ends the process.
ImageLists loadImageLists();
