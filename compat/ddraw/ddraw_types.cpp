/*
 * Compares two GUIDs field by field, with the eight trailing bytes compared as one block.
 */
#include "compat/ddraw/ddraw_types.h"

#include <cstring>

bool isEqualGuid(const GUID& a, const GUID& b)
{
    return a.Data1 == b.Data1 && a.Data2 == b.Data2 && a.Data3 == b.Data3 &&
           std::memcmp(a.Data4, b.Data4, sizeof a.Data4) == 0;
}
