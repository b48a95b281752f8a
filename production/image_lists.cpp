/*
 * Holds the file names of the eleven image lists as null-terminated arrays and loads them into
 * TextureLists. allLists maps a list number to its array, with slot 0 empty, so imageListFiles and
 * loadImageLists index it directly by number. The order within each array fixes the index the
 * schedule passes to get: list 9, index 7 is scroll2.png.
 */
#include "production/image_lists.h"

namespace {

// The trailing nullptr ends the loading loop. Inserting a name anywhere but just before it shifts
// every later index the schedule refers to by number.
const char* const list1[] = {"data/mess/noise/1/1.png", "data/mess/noise/1/2.png", "data/mess/noise/1/3.png",
                             "data/mess/noise/1/4.png", "data/mess/noise/1/5.png", "data/mess/noise/1/6.png",
                             "data/mess/noise/1/7.png", "data/mess/noise/1/8.png", nullptr};
const char* const list2[] = {"data/mess/noise/2/1.png",
                             "data/mess/noise/2/2.png",
                             "data/mess/noise/2/3.png",
                             "data/mess/noise/2/4.png",
                             "data/mess/noise/2/5.png",
                             "data/mess/noise/2/6.png",
                             nullptr};
const char* const list3[] = {"data/mess/noise/3/1.png", "data/mess/noise/3/2.png",
                             "data/mess/noise/3/3.png", "data/mess/noise/3/4.png",
                             "data/mess/noise/3/5.png", "data/mess/noise/3/6.png",
                             "data/mess/noise/3/7.png", "data/mess/noise/3/8.png",
                             "data/mess/noise/3/9.png", nullptr};
// The schedule takes index 0 (interlace.png) as the subtracted veil over the whole production and
// indices 5 to 9 (over1 to over5) as timed overlays.
const char* const list4[] = {"data/overlays/interlace.png",
                             "data/overlays/noise.png",
                             "data/overlays/noisebg.png",
                             "data/mess/test.png",
                             "data/overlays/interlace4x.png",
                             "data/mess/over1.png",
                             "data/mess/over2.png",
                             "data/mess/over3.png",
                             "data/mess/over4.png",
                             "data/mess/over5.png",
                             nullptr};
const char* const list5[] = {"data/mess/brask.png",
                             "data/mess/cred1.png",
                             "data/mess/cred2.png",
                             "data/mess/cred3.png",
                             "data/mess/cred4.png",
                             "data/mess/cred5.png",
                             nullptr};
const char* const list6[] = {"data/mess/text1.png", "data/mess/text2.png", "data/mess/text3.png", "data/mess/title.png",
                             nullptr};
// The schedule uses index 2 (twe.png), 3 (2.png), 0 (3.png) and 1 (4.png), in that order in time.
const char* const list7[] = {"data/textpverlay/3.png", "data/textpverlay/4.png",   "data/textpverlay/twe.png",
                             "data/textpverlay/2.png", "data/textpverlay/ogk.png", nullptr};
const char* const list8[] = {"data/mess/masksi3.png", "data/mess/none.png", nullptr};
// Index 0 (f2.jpg) is the grid texture, 7 and 8 are the scroll strips, and 9 to 12 (iyf to iyf4)
// are the cut-ins.
const char* const list9[] = {"data/mess/f2.jpg",     "data/mess/over.png",
                             "data/mess/eg1.png",    "data/mess/egqueen.png",
                             "data/mess/none.png",   "data/mess/none.png",
                             "data/mess/vn.png",     "data/mess/scroll2.png",
                             "data/mess/scroll.png", "data/mess/iyf.png",
                             "data/mess/iyf2.png",   "data/mess/iyf3.png",
                             "data/mess/iyf4.png",   nullptr};
const char* const list10[] = {"data/greets/ulm.png", "data/greets/1.png", "data/greets/2.png", "data/greets/3.png",
                              "data/greets/4.png",   "data/greets/5.png", "data/greets/6.png", nullptr};
const char* const list11[] = {"data/mess/credend.png", nullptr};

// Has kImageListCount + 1 entries with slot 0 null, so allLists[L] is list L.
const char* const* const allLists[kImageListCount + 1] = {nullptr, list1, list2, list3, list4,  list5,
                                                          list6,   list7, list8, list9, list10, list11};

} // namespace

// Null for 0, negative numbers and anything above 11, so a caller must check before walking the
// array.
const char* const* imageListFiles(int list)
{
    return (list >= 1 && list <= kImageListCount) ? allLists[list] : nullptr;
}

// Each TextureList is created with new, and the raw pointers go out in result; slot 0 stays null
// from the default initialiser.
ImageLists loadImageLists()
{
    ImageLists result;
    for (int list = 1; list <= kImageListCount; ++list) {
        result.lists[list] = new TextureList;
        for (const char* const* file = allLists[list]; *file != nullptr; ++file) result.lists[list]->add(*file);
    }
    return result;
}
