#pragma once
// Keyframe tracks of a 3DS scene: position keys on a Kochanek-Bartels spline, with
// rotation and roll keys kept alongside.
#include "core/vector3.h"

#include <cstdint>

// Tension, continuity and bias default to 0.5, not 0.
class SplineParams {
public:
    float tension = 0.5f;
    float continuity = 0.5f;
    float bias = 0.5f;
    float easeFrom = 0.0f;
    float easeTo = 0.0f;
};

class PositionKey {
public:
    int frame = 0;
    SplineParams spline;
    Vector3 position;
    // Tangent at the end of the segment arriving at this key.
    Vector3 tangentIn;
    // Tangent at the start of the segment leaving this key.
    Vector3 tangentOut;
};

class RotationKey {
public:
    int frame = 0;
    Vector3 axis;
};

class RollKey {
public:
    int frame = 0;
    SplineParams spline;
    float angle = 0.0f;
};

// What a track animates.
constexpr int kTrackCamera = 1;
constexpr int kTrackCameraTarget = 2;
constexpr int kTrackRoll = 3;
constexpr int kTrackOmniLight = 4;
constexpr int kTrackMesh = 5;

// The track owns its keys and its name; type is one of the kTrack values.
class KeyframeTrack {
public:
    int spare = 0;
    char* name = nullptr;
    PositionKey** positionKeys = nullptr;
    int positionKeyCount = 0;
    RotationKey** rotationKeys = nullptr;
    int rotationKeyCount = 0;
    RollKey** rollKeys = nullptr;
    int rollKeyCount = 0;
    // Slots allocated in each list; the lists double as they fill.
    int positionKeyCapacity = 0;
    int rotationKeyCapacity = 0;
    int rollKeyCapacity = 0;
    int type = 0;
    int segment = 0;
    int cursor = 0;
    int lastKey = -1;
    int lastFrame = 0;
    // Low two bits: 0 plays once; 1 or 2 wrap the frame into the key span; 3 also wraps
    // the end tangents. Nothing in a 3DS file sets it, so tracks play once.
    int loopFlags = 0;
    int rollCursor = 0;

    KeyframeTrack() = default;
    ~KeyframeTrack();
    KeyframeTrack(const KeyframeTrack&) = delete;
    KeyframeTrack& operator=(const KeyframeTrack&) = delete;

    PositionKey* addPositionKey();
    RotationKey* addRotationKey();
    RollKey* addRollKey();
    PositionKey* getPositionKey(int i) const;
    RotationKey* getRotationKey(int i) const;
    RollKey* getRollKey(int i) const;
    int getPositionKeyCount() const { return positionKeyCount; }
    int getRotationKeyCount() const { return rotationKeyCount; }
    int getRollKeyCount() const { return rollKeyCount; }

    // Takes the string over, freeing an earlier name.
    void setName(char* n);
    char* getName() const { return name; }
    void setType(int t) { type = t; }
    int getType() const { return type; }

    // Run once after the last position key is added; sampling depends on it.
    void computeTangents();
    // which 0: incoming tangent of key; 1: outgoing tangent; 2: its position.
    Vector3* computeTangent(Vector3* out, int which, int key, int loop) const;
    // A track without position keys samples (0, 0, 0).
    Vector3* samplePosition(Vector3* out, float frame);

    // Samplers that the scene animation does not use.
    Vector3* samplePositionStepped(Vector3* out, float frame);
    Vector3* samplePositionCatmullRom(Vector3* out, int frame);
    float segmentTime(int frame);
    int getSegment() const { return segment; }
    float sampleRoll(float frame);
    float sampleRollLinear(float frame);
};

// The keyframer owns its tracks.
class Keyframer {
public:
    uint32_t startFrame = 0;
    uint32_t endFrame = 0;
    int present = 0;
    KeyframeTrack** tracks = nullptr;
    int trackCount = 0;
    int trackCapacity = 0;

    Keyframer() = default;
    ~Keyframer();
    Keyframer(const Keyframer&) = delete;
    Keyframer& operator=(const Keyframer&) = delete;

    KeyframeTrack* addTrack();
    KeyframeTrack* getTrack(int i) const;
    int getTrackCount() const { return trackCount; }
};

// Ease curve on a segment's local parameter t.
float ease(float t, float easeFrom, float easeTo);

// Hermite curve from p1 to p2 with tangents 0.5 (p2 - p0) and 0.5 (p3 - p1).
Vector3* catmullRom(Vector3* out, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);

float segmentFraction(int frame, int start, int end);

// later - earlier as a float, taken in 64 bits: a file's frames may lie 2^31 or more apart.
inline float frameGap(int earlier, int later) { return static_cast<float>(static_cast<int64_t>(later) - earlier); }
