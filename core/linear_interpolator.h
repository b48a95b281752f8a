#pragma once
#include "core/float_to_int.h"

#include <cstdint>
#include <vector>

// One keyframe: from at start moving linearly to to, active for start <= t < end.
template <typename T>
class LinearInterpolator {
public:
    T from;
    T to;
    float start;
    float end;

    LinearInterpolator(T from, T to, float start, float end) : from(from), to(to), start(start), end(end) {}

    // Does not test the span; the key lists' evaluators do.
    T getValue(float t) const { return from + (to - from) * progress(t); }

    void setFrom(T v) { from = v; }
    void setTo(T v) { to = v; }
    void setTimes(float s, float e)
    {
        start = s;
        end = e;
    }
    // Both differences and the quotient in single precision.
    float progress(float t) const
    {
        const float elapsed = t - start;
        const float span = end - start;
        return elapsed / span;
    }
};

// Int keys: the difference wraps as a 32-bit int, the rest is float, the result
// truncated toward zero (-25.5 gives -25).
template <>
inline int LinearInterpolator<int>::getValue(float t) const
{
    const int difference = static_cast<int>(static_cast<uint32_t>(to) - static_cast<uint32_t>(from));
    return truncateToInt(static_cast<float>(difference) * progress(t) + static_cast<float>(from));
}

template <>
inline float LinearInterpolator<float>::getValue(float t) const
{
    return (to - from) * progress(t) + from;
}

// The keyframe rule: every key visited in insertion order, none skipped; a key is
// active when start <= t < end and hands its value at t to store, so the last active
// key wins and with none active nothing is stored.
template <typename T, typename Store>
void forActiveKeys(const std::vector<LinearInterpolator<T>>& keys, float t, Store store)
{
    for (const LinearInterpolator<T>& key : keys)
        if (key.start <= t && t < key.end) store(key.getValue(t));
}

template <typename T>
void applyKeys(const std::vector<LinearInterpolator<T>>& keys, float t, T& value)
{
    forActiveKeys(keys, t, [&value](const T& v) { value = v; });
}
