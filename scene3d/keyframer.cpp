/*
 * Owns the keyframer's tracks and each track's three key lists as heap arrays of pointers to heap
 * objects. appendNew grows a list, default-constructs an object in the next slot and returns it
 * while the list keeps ownership; freeAll deletes every object, then the array; itemAt returns
 * nullptr for any index outside 0..count-1.
 */
#include "scene3d/keyframer.h"

#include "scene3d/pointer_list.h"

namespace {

template <typename T>
T* appendNew(T**& list, int& count, int& capacity)
{
    makeRoomForOneMore(list, count, capacity);
    list[count] = new T();
    return list[count++];
}

template <typename T>
void freeAll(T**& list, int& count)
{
    for (int i = 0; i < count; ++i) delete list[i];
    delete[] list;
    list = nullptr;
    count = 0;
}

template <typename T>
T* itemAt(T* const* list, int count, int i)
{
    if (i < 0 || i >= count) return nullptr;
    return list[i];
}

} // namespace

Keyframer::~Keyframer() { freeAll(tracks, trackCount); }

KeyframeTrack* Keyframer::addTrack() { return appendNew(tracks, trackCount, trackCapacity); }
KeyframeTrack* Keyframer::getTrack(int i) const { return itemAt(tracks, trackCount, i); }

KeyframeTrack::~KeyframeTrack()
{
    freeAll(positionKeys, positionKeyCount);
    freeAll(rotationKeys, rotationKeyCount);
    freeAll(rollKeys, rollKeyCount);
    delete[] name;
}

void KeyframeTrack::setName(char* n)
{
    // Passing the current pointer keeps it alive; any other earlier name is released with
    // delete[], so names must come from new[].
    if (n != name) delete[] name;
    name = n;
}

PositionKey* KeyframeTrack::addPositionKey() { return appendNew(positionKeys, positionKeyCount, positionKeyCapacity); }
RotationKey* KeyframeTrack::addRotationKey() { return appendNew(rotationKeys, rotationKeyCount, rotationKeyCapacity); }
RollKey* KeyframeTrack::addRollKey() { return appendNew(rollKeys, rollKeyCount, rollKeyCapacity); }

PositionKey* KeyframeTrack::getPositionKey(int i) const { return itemAt(positionKeys, positionKeyCount, i); }
RotationKey* KeyframeTrack::getRotationKey(int i) const { return itemAt(rotationKeys, rotationKeyCount, i); }
RollKey* KeyframeTrack::getRollKey(int i) const { return itemAt(rollKeys, rollKeyCount, i); }
