#pragma once
// A growable list of owned pointers. The item array doubles when full, so a file's many
// objects are copied a few times as the list fills, not once per addition.

template <class T>
T* growArray(T* old, int oldCount, int newCount)
{
    T* grown = new T[newCount];
    for (int i = 0; i < oldCount && i < newCount; i++) grown[i] = old[i];
    delete[] old;
    return grown;
}

constexpr int kFirstListCapacity = 4;

// Makes room for an item at index count, doubling a full array; earlier items keep their places.
template <class T>
void makeRoomForOneMore(T*& items, int count, int& capacity)
{
    if (count < capacity) return;
    capacity = capacity == 0 ? kFirstListCapacity : capacity * 2;
    items = growArray(items, count, capacity);
}

template <class T>
class PointerList {
public:
    T** items = nullptr;
    int count = 0;
    // Slots allocated in items.
    int capacity = 0;

    PointerList() = default;
    ~PointerList()
    {
        for (int i = 0; i < count; i++) delete items[i];
        delete[] items;
    }
    PointerList(const PointerList&) = delete;
    PointerList& operator=(const PointerList&) = delete;

    T* add(T* item)
    {
        makeRoomForOneMore(items, count, capacity);
        items[count] = item;
        count++;
        return item;
    }
    // None when i is outside 0..count-1.
    T* get(int i) const { return i >= 0 && i < count ? items[i] : nullptr; }
};
