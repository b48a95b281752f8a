#pragma once
// The production's eleven image lists, numbered 1 to 11 as the schedule refers to them.
#include "core/texture_list.h"

constexpr int kImageListCount = 11;

// The lists by what the schedule draws from them.
enum ImageList : int {
    kImagesNoise1 = 1,     // flip-book frames, added
    kImagesNoise2 = 2,     // flip-book frames the schedule does not use
    kImagesNoise3 = 3,     // flip-book frames, subtracted
    kImagesOverlays = 4,   // whole-frame veils and flashes
    kImagesCredits = 5,    // unused by the schedule
    kImagesTexts = 6,      // unused by the schedule
    kImagesTextPlates = 7, // text plates that fade in and out
    kImagesMasks = 8,      // the randomly cropped mask
    kImagesMisc = 9,       // grid texture, scroll strips and cut-ins
    kImagesGreetings = 10, // greeting plates
    kImagesEndCredits = 11,
};

// Index 0 is unused so that list L is lists[L].
struct ImageLists {
    TextureList* lists[kImageListCount + 1] = {};
};

// The file names of list L (1..11), index 0 first, ended by a null pointer.
const char* const* imageListFiles(int list);

// Loads every list in order, each file decoded as it is added; a missing image ends the process.
ImageLists loadImageLists();
