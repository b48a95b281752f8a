#pragma once
// A growable list of owned pointers that grows by exactly one slot per addition.

template <class T>
T* growArray(T* old, int oldCount, int newCount)
{
    T* grown = new T[newCount];
    for (int i = 0; i < oldCount && i < newCount; i++) grown[i] = old[i];
    delete[] old;
    return grown;
}

template <class T>
class PointerList {
public:
    T** items = nullptr;
    int count = 0;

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
        items = growArray(items, count, count + 1);
        items[count] = item;
        count++;
        return item;
    }
    // None when i is outside 0..count-1.
    T* get(int i) const { return i >= 0 && i < count ? items[i] : nullptr; }
};
