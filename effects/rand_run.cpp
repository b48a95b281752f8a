#include "effects/rand_run.h"

#include <cstdlib>

#ifdef __GLIBC__
namespace {

// glibc's state layout: a word of rear index * kTypes + type, then the generator's values.
constexpr int kTypes = 5;
constexpr int kAdditive31 = 3; // degree 31, the front 3 ahead of the rear
constexpr int kSeparation = 3;
constexpr int kStateBytes = 128; // the size that gives that type

// A state for the library to hold while a run has its own; made once, then left as it is.
char* spareState()
{
    alignas(int32_t) static char spare[kStateBytes];
    static const bool made = [] {
        // initstate seeds the spare and switches to it; switching back resumes the sequence.
        char* previous = initstate(1, spare, sizeof spare);
        return previous != nullptr && setstate(previous) != nullptr;
    }();
    return made ? spare : nullptr;
}

} // namespace

RandRun::RandRun()
{
    char* spare = spareState();
    if (spare == nullptr || (saved = setstate(spare)) == nullptr) return;
    int32_t* words = reinterpret_cast<int32_t*>(saved);
    const int at = words[0] / kTypes;
    if (words[0] % kTypes != kAdditive31 || at < 0 || at >= static_cast<int>(kDegree)) {
        setstate(saved);
        saved = nullptr;
        return;
    }
    table = words + 1;
    rear = static_cast<std::size_t>(at);
    front = (rear + kSeparation) % kDegree;
}

RandRun::~RandRun()
{
    if (saved == nullptr) return;
    reinterpret_cast<int32_t*>(saved)[0] = static_cast<int32_t>(rear) * kTypes + kAdditive31;
    setstate(saved);
}
#else
RandRun::RandRun() = default;
RandRun::~RandRun() = default;
#endif

int RandRun::nextFromLibrary() { return std::rand(); }
