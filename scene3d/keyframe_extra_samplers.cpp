// Samplers kept beside the TCB path; the scene animation does not call them.
#include "core/float_to_int.h"
#include "scene3d/keyframer.h"

#include <cmath>

namespace {

// Cubic Hermite weights: h1 and h2 for the start and end values, h3 and h4 for the start and end
// tangents. At t = 0.5 they are 0.5, 0.5, 0.125 and -0.125.
void hermiteBasis(float t, float& h1, float& h2, float& h3, float& h4)
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    h1 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    h2 = 3.0f * t2 - 2.0f * t3;
    h3 = t3 - 2.0f * t2 + t;
    h4 = t3 - t2;
}

} // namespace

// Frame 15 between keys at 10 and 20 gives 0.5.
float segmentFraction(int frame, int start, int end) { return frameGap(start, frame) / frameGap(start, end); }

Vector3* catmullRom(Vector3* out, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t)
{
    float h1, h2, h3, h4;
    hermiteBasis(t, h1, h2, h3, h4);
    const Vector3 m1 = (p2 - p0) * 0.5f;
    const Vector3 m2 = (p3 - p1) * 0.5f;
    *out = p1 * h1 + p2 * h2 + m1 * h3 + m2 * h4;
    return out;
}

Vector3* KeyframeTrack::samplePositionStepped(Vector3* out, float frame)
{
    // Process-wide: serves one track at a time.
    static int first = 0;
    static int second = 1;
    // The key frames are read on the first call in the process only; later calls, on any track,
    // reuse them until an advance rereads them.
    static bool framesRead = false;
    static int firstFrame = 0;
    static int secondFrame = 0;
    const int n = positionKeyCount;
    if (n < 2) {
        if (n == 1)
            *out = positionKeys[0]->position;
        else
            out->set(0.0f);
        return out;
    }
    // Another track may have left the indices beyond this one's keys.
    if (first >= n) first = 0;
    if (second >= n) second = 0;
    if (!framesRead) {
        firstFrame = positionKeys[first]->frame;
        secondFrame = positionKeys[second]->frame;
        framesRead = true;
    }
    const float span = frameGap(positionKeys[0]->frame, positionKeys[n - 1]->frame);
    // The frame, wrapped into the key span, counts from the current first key: keys at 0, 10, 20
    // and frame 5 give sum 5, halfway from key 0 to key 1.
    const int64_t sum = static_cast<int64_t>(firstFrame) + truncateToInt(std::fmod(frame, span));
    // Only an exact hit on the second key's frame steps both indices on, the last wrapping to 0;
    // frame 10 makes the pair keys 1 and 2 with u = 0.
    if (sum == secondFrame) {
        if (++first >= n) first = 0;
        if (++second >= n) second = 0;
        firstFrame = positionKeys[first]->frame;
        secondFrame = positionKeys[second]->frame;
    }
    *out = positionKeys[first]->position;
    out->lerp(positionKeys[second]->position, static_cast<float>(sum - firstFrame) / frameGap(firstFrame, secondFrame));
    return out;
}

Vector3* KeyframeTrack::samplePositionCatmullRom(Vector3* out, int frame)
{
    // Shared by all tracks; the search only moves forward from it, so a frame earlier than the
    // cached key leaves it where it was.
    static int index = 0;
    const int n = positionKeyCount;
    if (n < 2) {
        if (n == 1)
            *out = positionKeys[0]->position;
        else
            out->set(0.0f);
        return out;
    }
    if (index >= n) index = 0;
    for (int j = index; j < n - 1; ++j) {
        if (positionKeys[j]->frame <= frame && frame < positionKeys[j + 1]->frame) {
            index = j;
            break;
        }
    }
    int i = index;
    // With 4 or 5 keys every index becomes 1; with 6, index 2 stays and 3 or 4 become 1. For n of
    // 2 or 3 the modulo below reuses leading keys.
    if (i <= 1 || i >= n - 3) i = 1;
    const PositionKey& k0 = *positionKeys[i - 1];
    const PositionKey& k1 = *positionKeys[i];
    const PositionKey& k2 = *positionKeys[(i + 1) % n];
    const PositionKey& k3 = *positionKeys[(i + 2) % n];
    // u is measured from k1 and not clamped, so a frame outside k1..k2 lies off the 0..1 range.
    const float u = frameGap(k1.frame, frame) / frameGap(k1.frame, k2.frame);
    return catmullRom(out, k0.position, k1.position, k2.position, k3.position, u);
}

float KeyframeTrack::segmentTime(int frame)
{
    const int n = positionKeyCount;
    // A frame before the first key keeps i = 0 and gives a negative fraction.
    if (n == 0) return -1.0f;
    if (n == 1) {
        segment = -1;
        return 1.0f;
    }
    if (frame >= positionKeys[n - 1]->frame) {
        segment = n - 2;
        return 1.0f;
    }
    int i = 0;
    for (int j = 0; j < n - 1; ++j) {
        if (positionKeys[j]->frame <= frame && frame < positionKeys[j + 1]->frame) {
            i = j;
            break;
        }
    }
    segment = i;
    return segmentFraction(frame, positionKeys[i]->frame, positionKeys[i + 1]->frame);
}

float KeyframeTrack::sampleRoll(float frame)
{
    const int n = rollKeyCount;
    if (n == 0) return 0.0f;
    const int f0 = rollKeys[0]->frame;
    // For non-negative frames this wraps into [f0, f0 + span). With one key, or all keys on one
    // frame, the span is 0 and fmod gives not-a-number, which the next test turns into the first
    // angle.
    frame = std::fmod(frame, frameGap(f0, rollKeys[n - 1]->frame)) + static_cast<float>(f0);
    if (n == 1 || !(frame > static_cast<float>(f0))) return rollKeys[0]->angle;
    if (rollCursor >= n || static_cast<float>(rollKeys[rollCursor]->frame) > frame) rollCursor = 0;
    int i = rollCursor;
    while (i < n && static_cast<float>(rollKeys[i]->frame) <= frame) ++i;
    rollCursor = i - 1;
    if (rollCursor == n - 1) return rollKeys[n - 1]->angle;
    const RollKey& k0 = *rollKeys[rollCursor];
    const RollKey& k1 = *rollKeys[rollCursor + 1];
    const float u = (frame - static_cast<float>(k0.frame)) / frameGap(k0.frame, k1.frame);
    float h1, h2, h3, h4;
    // Only h1 and h2 are used, so the angle eases between the keys with zero tangents; an eased
    // parameter of 0.5 gives their mean.
    hermiteBasis(ease(u, k0.spline.easeFrom, k0.spline.easeTo), h1, h2, h3, h4);
    return k0.angle * h1 + k1.angle * h2;
}

float KeyframeTrack::sampleRollLinear(float frame)
{
    const int n = rollKeyCount;
    if (n == 0) return 0.0f;
    const int f0 = rollKeys[0]->frame;
    // The wrap reads the roll key at the position track's last index; skipped when
    // the roll track has no such key.
    if (positionKeyCount > 0 && lastKey >= 0 && lastKey < n) {
        // The period runs to the roll key at lastKey and the offset is the first position key's
        // frame; otherwise the frame is used as given.
        frame = std::fmod(frame, frameGap(f0, rollKeys[lastKey]->frame)) + static_cast<float>(positionKeys[0]->frame);
    }
    if (n == 1 || !(frame > static_cast<float>(f0))) return rollKeys[0]->angle;
    if (cursor >= n || static_cast<float>(rollKeys[cursor]->frame) > frame) cursor = 0;
    int i = cursor;
    while (i < n && static_cast<float>(rollKeys[i]->frame) <= frame) ++i;
    cursor = i - 1;
    if (cursor == n - 1) return rollKeys[n - 1]->angle;
    const RollKey& k0 = *rollKeys[cursor];
    const RollKey& k1 = *rollKeys[cursor + 1];
    const float u = (frame - static_cast<float>(k0.frame)) / frameGap(k0.frame, k1.frame);
    return k0.angle + (k1.angle - k0.angle) * u;
}
