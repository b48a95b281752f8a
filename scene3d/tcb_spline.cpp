/*
 * Turns a track's position keys into a tension/continuity/bias spline and samples it at any frame.
 * computeTangents gives every key an incoming and an outgoing tangent through computeTangent and
 * resets cursor, lastKey and lastFrame, so it must run after the keys change and before
 * samplePosition. samplePosition wraps looping tracks, scans forward from the cached cursor to the
 * key pair around the frame, eases the local parameter and blends both keys with the cubic Hermite
 * basis.
 */
#include "scene3d/keyframer.h"

#include <cmath>

// If easeFrom and easeTo sum to more than 1, both are scaled to sum to 1, so 0.6 and 0.6 become
// 0.5 and 0.5; a zero sum returns t unchanged.
float ease(float t, float easeFrom, float easeTo)
{
    float a = easeFrom;
    float b = easeTo;
    float s = a + b;
    if (s == 0.0f) return t;
    if (s > 1.0f) {
        a = a / s;
        b = b / s;
    }
    float k = 1.0f / (2.0f - a - b);
    if (t <= 1.0f - b) return (2.0f * t - a) * k;
    return t * (2.0f - t * k / b);
}

void KeyframeTrack::computeTangents()
{
    cursor = 0;
    lastKey = positionKeyCount - 1;
    lastFrame = lastKey >= 0 ? positionKeys[lastKey]->frame : 0;
    if (positionKeyCount < 2) return;
    // Only bits 0 and 1 of loopFlags select the end handling; computeTangent treats 3 as a closed
    // loop.
    int loop = loopFlags & 3;
    for (int i = 0; i < positionKeyCount; ++i) {
        PositionKey* key = positionKeys[i];
        computeTangent(&key->tangentIn, 0, i, loop);
        computeTangent(&key->tangentOut, 1, i, loop);
    }
}

Vector3* KeyframeTrack::computeTangent(Vector3* out, int which, int key, int loop) const
{
    const int n = positionKeyCount;
    if (key < 0 || key >= n) {
        out->set(0.0f);
        return out;
    }
    const PositionKey& k = *positionKeys[key];
    if (which == 2) {
        *out = k.position;
        return out;
    }
    // A lone key has no neighbour to take a direction from.
    if (n < 2) {
        out->set(0.0f);
        return out;
    }
    const float oneMinusT = 1.0f - k.spline.tension;
    if (n == 2) {
        *out = (positionKeys[1]->position - positionKeys[0]->position) * oneMinusT;
        return out;
    }
    const bool first = key == 0;
    const bool last = key == n - 1;
    // An open end takes 1.5 times its chord minus half its neighbour's tangent; with three or more
    // keys that neighbour is interior, so the recursion stops after one level.
    if (loop != 3 && first) {
        Vector3 d;
        computeTangent(&d, 0, 1, loop);
        *out = ((positionKeys[1]->position - k.position) * 1.5f - d * 0.5f) * oneMinusT;
        return out;
    }
    if (loop != 3 && last) {
        Vector3 d;
        computeTangent(&d, 1, key - 1, loop);
        *out = ((k.position - positionKeys[key - 1]->position) * 1.5f - d * 0.5f) * oneMinusT;
        return out;
    }
    int p = key - 1;
    int q = key + 1;
    float dPrev;
    float dNext;
    if (first || last) {
        // Looping ends take their neighbours across the seam.
        p = n - 2;
        q = 1;
        dPrev = frameGap(positionKeys[n - 2]->frame, positionKeys[n - 1]->frame);
        dNext = frameGap(positionKeys[0]->frame, positionKeys[1]->frame);
    } else {
        dPrev = frameGap(positionKeys[p]->frame, k.frame);
        dNext = frameGap(k.frame, positionKeys[q]->frame);
    }
    const float s = which == 0 ? k.spline.continuity : -k.spline.continuity;
    const float d = which == 0 ? dPrev : dNext;
    const float b = k.spline.bias;
    // With continuity 0, dPrev 10 and dNext 30, adj is 0.25 for the incoming tangent and 0.75 for
    // the outgoing; as |continuity| nears 1 it moves toward 0.5.
    const float adj = 0.5f + (1.0f - std::fabs(s)) * (d / (dPrev + dNext) - 0.5f);
    const Vector3 in = (k.position - positionKeys[p]->position) * ((1.0f + b) * (1.0f - s));
    const Vector3 outgoing = (positionKeys[q]->position - k.position) * ((1.0f - b) * (1.0f + s));
    *out = (in + outgoing) * oneMinusT * adj;
    return out;
}

Vector3* KeyframeTrack::samplePosition(Vector3* out, float frame)
{
    const int n = positionKeyCount;
    if (n == 0) {
        out->set(0.0f);
        return out;
    }
    const int f0 = positionKeys[0]->frame;
    if ((loopFlags & 3) != 0) {
        // Keys at frames 0 and 100 turn frame 250 into 50.
        frame = std::fmod(frame, frameGap(f0, positionKeys[lastKey]->frame)) + static_cast<float>(f0);
    }
    // Written as !(frame > f0) so a NaN frame (a zero key span) also holds the first key
    // instead of leaving the search before key 0.
    if (n == 1 || !(frame > static_cast<float>(f0))) {
        *out = positionKeys[0]->position;
        return out;
    }
    // A frame before the cursor's key restarts the scan at key 0; later frames continue from the
    // cursor.
    if (static_cast<float>(positionKeys[cursor]->frame) > frame) cursor = 0;
    int i = cursor;
    while (i < n && static_cast<float>(positionKeys[i]->frame) <= frame) ++i;
    cursor = i - 1;
    if (cursor >= lastKey) {
        *out = positionKeys[lastKey]->position;
        return out;
    }
    const PositionKey& k0 = *positionKeys[cursor];
    const PositionKey& k1 = *positionKeys[cursor + 1];
    const float u = (frame - static_cast<float>(k0.frame)) / frameGap(k0.frame, k1.frame);
    const float t = ease(u, k0.spline.easeFrom, k0.spline.easeTo);
    const float t2 = t * t;
    const float t3 = t2 * t;
    // At t = 0 only h1 is nonzero, giving k0's position; at t = 1 only h2 is, giving k1's.
    const float h1 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    const float h2 = 3.0f * t2 - 2.0f * t3;
    const float h3 = t3 - 2.0f * t2 + t;
    const float h4 = t3 - t2;
    *out = k0.position * h1 + k1.position * h2 + k0.tangentOut * h3 + k1.tangentIn * h4;
    return out;
}
