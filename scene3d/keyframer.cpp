#include "scene3d/keyframer.h"

namespace {

// Lists grow by one slot per addition; they are filled once, while a file is read.
template <typename T>
T* appendNew(T**& list, int& count)
{
    T** grown = new T*[count + 1];
    for (int i = 0; i < count; ++i) grown[i] = list[i];
    delete[] list;
    list = grown;
    list[count] = new T();
    return list[count++];
}

template <typename T>
T* itemAt(T* const* list, int count, int i)
{
    if (i < 0 || i >= count) return nullptr;
    return list[i];
}

} // namespace

KeyframeTrack* Keyframer::addTrack() { return appendNew(tracks, trackCount); }
KeyframeTrack* Keyframer::getTrack(int i) const { return itemAt(tracks, trackCount, i); }

PositionKey* KeyframeTrack::addPositionKey() { return appendNew(positionKeys, positionKeyCount); }
RotationKey* KeyframeTrack::addRotationKey() { return appendNew(rotationKeys, rotationKeyCount); }
RollKey* KeyframeTrack::addRollKey() { return appendNew(rollKeys, rollKeyCount); }

PositionKey* KeyframeTrack::getPositionKey(int i) const { return itemAt(positionKeys, positionKeyCount, i); }
RotationKey* KeyframeTrack::getRotationKey(int i) const { return itemAt(rotationKeys, rotationKeyCount, i); }
RollKey* KeyframeTrack::getRollKey(int i) const { return itemAt(rollKeys, rollKeyCount, i); }
