#pragma once
// A run of std::rand's own values without a call and a lock for each. Under glibc, whose rand is
// an additive generator (each value the sum of the ones 31 and 3 before it, halved), the run
// takes the library's state out with setstate, steps it here and hands it back when it ends, so
// rand goes on exactly where the run stopped. Elsewhere, or with another generator type, it calls
// std::rand. Nothing else may call rand while a run is open; the frame is drawn on one thread.
#include <cstddef>
#include <cstdint>

class RandRun {
public:
    RandRun();
    ~RandRun();
    RandRun(const RandRun&) = delete;
    RandRun& operator=(const RandRun&) = delete;

    // Whether the run steps the generator itself rather than calling rand.
    bool stepsHere() const { return table != nullptr; }

    // The value std::rand would give next.
    int next()
    {
        if (table == nullptr) return nextFromLibrary();
        const uint32_t v = static_cast<uint32_t>(table[front]) + static_cast<uint32_t>(table[rear]);
        table[front] = static_cast<int32_t>(v);
        if (++front == kDegree) front = 0;
        if (++rear == kDegree) rear = 0;
        return static_cast<int>(v >> 1);
    }

private:
    static constexpr std::size_t kDegree = 31;

    char* saved = nullptr;    // the library's state while the run holds it
    int32_t* table = nullptr; // its kDegree values; null when the run calls rand
    // Of a type no pixel or value store can alias, so they stay in registers across a loop.
    std::size_t front = 0;
    std::size_t rear = 0;

    static int nextFromLibrary();
};
