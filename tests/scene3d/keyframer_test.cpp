#include "scene3d/keyframer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct KeySpec {
    int frame;
    float x;
};

// A position track along x with the given keys, tangents computed.
KeyframeTrack* makeTrack(Keyframer& kf, std::initializer_list<KeySpec> keys, float tcb = 0.5f, int loopFlags = 0)
{
    KeyframeTrack* track = kf.addTrack();
    track->loopFlags = loopFlags;
    for (const KeySpec& k : keys) {
        PositionKey* key = track->addPositionKey();
        key->frame = k.frame;
        key->position = Vector3(k.x, 0.0f, 0.0f);
        key->spline.tension = tcb;
        key->spline.continuity = tcb;
        key->spline.bias = tcb;
    }
    track->computeTangents();
    return track;
}

float sampleX(KeyframeTrack* track, float frame)
{
    Vector3 out(-1.0f, -1.0f, -1.0f);
    track->samplePosition(&out, frame);
    EXPECT_EQ(out.y, 0.0f);
    EXPECT_EQ(out.z, 0.0f);
    return out.x;
}

void expectTangents(KeyframeTrack* track, int key, float in, float out)
{
    const PositionKey* k = track->getPositionKey(key);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->tangentIn.x, in) << "key " << key;
    EXPECT_EQ(k->tangentOut.x, out) << "key " << key;
    EXPECT_EQ(k->tangentIn.y, 0.0f);
    EXPECT_EQ(k->tangentOut.z, 0.0f);
}

} // namespace

TEST(KeyframerLists, GrowKeepEarlierEntriesAndRejectOutOfRangeIndices)
{
    Keyframer kf;
    EXPECT_EQ(kf.getTrackCount(), 0);
    EXPECT_EQ(kf.getTrack(0), nullptr);
    KeyframeTrack* first = kf.addTrack();
    KeyframeTrack* second = kf.addTrack();
    EXPECT_EQ(kf.getTrack(0), first);
    EXPECT_EQ(kf.getTrack(1), second);
    EXPECT_EQ(kf.getTrack(-1), nullptr);
    EXPECT_EQ(kf.getTrack(2), nullptr);

    PositionKey* key = first->addPositionKey();
    EXPECT_EQ(key->frame, 0);
    EXPECT_EQ(key->spline.tension, 0.5f);
    EXPECT_EQ(key->spline.continuity, 0.5f);
    EXPECT_EQ(key->spline.bias, 0.5f);
    EXPECT_EQ(key->spline.easeFrom, 0.0f);
    EXPECT_EQ(key->spline.easeTo, 0.0f);
    first->addPositionKey();
    EXPECT_EQ(first->getPositionKey(0), key);
    EXPECT_EQ(first->getPositionKeyCount(), 2);
    EXPECT_EQ(first->getPositionKey(2), nullptr);

    EXPECT_EQ(first->addRollKey()->angle, 0.0f);
    EXPECT_EQ(first->getRollKeyCount(), 1);
    EXPECT_EQ(first->getRollKey(-1), nullptr);
    RotationKey* rot = first->addRotationKey();
    EXPECT_EQ(first->getRotationKey(0), rot);
    EXPECT_EQ(first->getRotationKey(1), nullptr);
}

// A hostile file may hold hundreds of thousands of keys: the lists move a logarithmic
// number of times as they grow, and keep every entry in order.
TEST(KeyframerLists, LongListsGrowGeometrically)
{
    constexpr int kKeys = 20000;
    Keyframer kf;
    KeyframeTrack* track = kf.addTrack();
    int moves = 0;
    PositionKey** seen = track->positionKeys;
    for (int i = 0; i < kKeys; ++i) {
        track->addPositionKey()->frame = i;
        track->addRollKey()->frame = -i;
        if (track->positionKeys != seen) ++moves;
        seen = track->positionKeys;
    }
    EXPECT_LE(moves, 32);
    ASSERT_EQ(track->getPositionKeyCount(), kKeys);
    ASSERT_EQ(track->getRollKeyCount(), kKeys);
    for (int i = 0; i < kKeys; ++i) {
        ASSERT_EQ(track->getPositionKey(i)->frame, i);
        ASSERT_EQ(track->getRollKey(i)->frame, -i);
    }
    EXPECT_EQ(track->getPositionKey(kKeys), nullptr);
}

TEST(TcbTangents, EvenKeysWithDefaultParameters)
{
    Keyframer kf;
    KeyframeTrack* track = makeTrack(kf, {{0, 0.0f}, {10, 10.0f}, {20, 20.0f}});
    EXPECT_EQ(track->lastKey, 2);
    EXPECT_EQ(track->lastFrame, 20);
    expectTangents(track, 0, 6.5625f, 6.5625f);
    expectTangents(track, 1, 3.75f, 6.25f);
    expectTangents(track, 2, 5.9375f, 5.9375f);
}

TEST(TcbTangents, UnevenKeysWithZeroParametersWeighTheFrameGaps)
{
    Keyframer kf;
    KeyframeTrack* track = makeTrack(kf, {{0, 0.0f}, {10, 10.0f}, {30, 30.0f}}, 0.0f);
    expectTangents(track, 0, 10.0f, 10.0f);
    expectTangents(track, 1, 10.0f, 20.0f);
    expectTangents(track, 2, 20.0f, 20.0f);
}

TEST(TcbTangents, TwoKeysShareOneChord)
{
    Keyframer kf;
    KeyframeTrack* track = makeTrack(kf, {{0, 0.0f}, {10, 10.0f}});
    expectTangents(track, 0, 5.0f, 5.0f);
    expectTangents(track, 1, 5.0f, 5.0f);
    EXPECT_EQ(sampleX(track, 5.0f), 5.0f);
}

// Loop 3: both end keys take key n - 2 as previous and key 1 as next, so on a straight
// line the incoming chords cancel and the outgoing ones point back for the first key.
TEST(TcbTangents, LoopingEndsTakeNeighboursAcrossTheSeam)
{
    Keyframer kf;
    KeyframeTrack* track = makeTrack(kf, {{0, 0.0f}, {10, 10.0f}, {20, 20.0f}}, 0.5f, 3);
    expectTangents(track, 0, 0.0f, -5.0f);
    expectTangents(track, 1, 3.75f, 6.25f);
    expectTangents(track, 2, 0.0f, 5.0f);
}

TEST(TcbTangents, ComputeTangentWhichTwoGivesThePosition)
{
    Keyframer kf;
    KeyframeTrack* track = makeTrack(kf, {{0, 0.0f}, {10, 10.0f}, {20, 20.0f}});
    Vector3 out;
    EXPECT_EQ(track->computeTangent(&out, 2, 1, 0), &out);
    EXPECT_EQ(out.x, 10.0f);
    // Outside the key list the result is zero, never a read past the keys.
    track->computeTangent(&out, 0, 3, 0);
    EXPECT_EQ(out.x, 0.0f);
}

TEST(Ease, Values)
{
    struct Case {
        float t, from, to, expected;
    } cases[] = {
        {0.5f, 0.0f, 0.0f, 0.5f}, {0.0f, 0.5f, 0.0f, -1.0f / 3.0f}, {1.0f, 0.0f, 0.5f, 2.0f / 3.0f},
        {1.0f, 0.5f, 0.0f, 1.0f}, {0.25f, 1.0f, 1.0f, 0.0f},        {0.75f, 1.0f, 1.0f, 0.375f},
        {1.0f, 1.0f, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(ease(c.t, c.from, c.to), c.expected) << c.t << " " << c.from << " " << c.to;
    }
}

TEST(SamplePosition, EvenTrackHoldsEndsAndStartsSegmentsOnKeys)
{
    Keyframer kf;
    KeyframeTrack* track = makeTrack(kf, {{0, 0.0f}, {10, 10.0f}, {20, 20.0f}});
    struct Case {
        float frame, x;
    } cases[] = {{-3.0f, 0.0f},        {0.0f, 0.0f},   {5.0f, 5.3515625f}, {10.0f, 10.0f},
                 {15.0f, 15.0390625f}, {20.0f, 20.0f}, {25.0f, 20.0f}};
    for (const Case& c : cases) EXPECT_EQ(sampleX(track, c.frame), c.x) << "frame " << c.frame;
}

TEST(SamplePosition, LoopingWrapsTheFrameIntoTheKeySpan)
{
    Keyframer kf;
    KeyframeTrack* track = makeTrack(kf, {{0, 0.0f}, {10, 10.0f}, {20, 20.0f}}, 0.5f, 1);
    EXPECT_EQ(sampleX(track, 25.0f), 5.3515625f);
    EXPECT_EQ(sampleX(track, 20.0f), 0.0f);
}

TEST(SamplePosition, EarlierFrameRestartsTheSearch)
{
    Keyframer kf;
    KeyframeTrack* fresh = makeTrack(kf, {{0, 0.0f}, {10, 10.0f}, {20, 20.0f}, {30, 35.0f}});
    KeyframeTrack* wrapped = makeTrack(kf, {{0, 0.0f}, {10, 10.0f}, {20, 20.0f}, {30, 35.0f}});
    sampleX(wrapped, 27.0f);
    EXPECT_EQ(wrapped->cursor, 2);
    EXPECT_EQ(sampleX(wrapped, 4.0f), sampleX(fresh, 4.0f));
    EXPECT_EQ(wrapped->cursor, 0);
}

// A frame samples each camera track once for all its meshes: a second sample at the same
// frame gives the first one's value and leaves the cursor where it was, keys in order or not.
TEST(SamplePosition, SecondSampleAtTheSameFrameRepeatsTheFirst)
{
    Keyframer kf;
    KeyframeTrack* const tracks[] = {makeTrack(kf, {{0, 0.0f}, {10, 10.0f}, {20, 20.0f}, {30, 35.0f}}),
                                     makeTrack(kf, {{0, 0.0f}, {30, 8.0f}, {10, 3.0f}, {20, 5.0f}, {5, 9.0f}})};
    for (KeyframeTrack* track : tracks) {
        for (float frame : {4.0f, 31.0f, 12.0f, 12.0f, 27.0f, 2.0f, 25.0f, 7.5f}) {
            const float first = sampleX(track, frame);
            const int cursor = track->cursor;
            EXPECT_EQ(sampleX(track, frame), first) << "frame " << frame;
            EXPECT_EQ(track->cursor, cursor) << "frame " << frame;
        }
    }
}

TEST(SamplePosition, EaseComesFromTheSegmentsFirstKey)
{
    Keyframer kf;
    KeyframeTrack* track = makeTrack(kf, {{0, 0.0f}, {10, 10.0f}});
    track->getPositionKey(1)->spline.easeFrom = 0.5f;
    EXPECT_EQ(sampleX(track, 5.0f), 5.0f);
    // ease(0.5, 0.5, 0) = 1/3; Hermite with tangents 5 gives 80/27.
    track->getPositionKey(0)->spline.easeFrom = 0.5f;
    EXPECT_NEAR(sampleX(track, 5.0f), 80.0f / 27.0f, 1e-5f);
}

TEST(SamplePosition, SingleKeyAndEmptyTracks)
{
    Keyframer kf;
    KeyframeTrack* single = makeTrack(kf, {{7, 3.0f}});
    for (float frame : {-10.0f, 0.0f, 7.0f, 7.5f, 1000.0f}) EXPECT_EQ(sampleX(single, frame), 3.0f);
    KeyframeTrack* looping = makeTrack(kf, {{7, 3.0f}}, 0.5f, 1);
    EXPECT_EQ(sampleX(looping, 12.0f), 3.0f);

    KeyframeTrack* empty = makeTrack(kf, {});
    EXPECT_EQ(empty->lastKey, -1);
    EXPECT_EQ(sampleX(empty, 5.0f), 0.0f);
}

// Keys sharing one frame give a zero span; the wrapped frame is NaN and must not
// leave the search before key 0.
TEST(SamplePosition, LoopingTrackWithZeroSpanHoldsTheFirstKey)
{
    Keyframer kf;
    KeyframeTrack* track = makeTrack(kf, {{4, 1.0f}, {4, 2.0f}, {4, 3.0f}}, 0.5f, 1);
    EXPECT_EQ(sampleX(track, 9.0f), 1.0f);
    EXPECT_EQ(sampleX(track, std::nanf("")), 1.0f);
}

TEST(UnusedSamplers, SegmentTimeAndCatmullRom)
{
    Keyframer kf;
    KeyframeTrack* track = makeTrack(kf, {{0, 0.0f}, {10, 10.0f}, {30, 30.0f}});
    EXPECT_EQ(track->segmentTime(5), 0.5f);
    EXPECT_EQ(track->getSegment(), 0);
    EXPECT_EQ(track->segmentTime(15), 0.25f);
    EXPECT_EQ(track->getSegment(), 1);
    EXPECT_EQ(track->segmentTime(40), 1.0f);
    EXPECT_EQ(track->getSegment(), 1);
    KeyframeTrack* empty = makeTrack(kf, {});
    EXPECT_EQ(empty->segmentTime(3), -1.0f);

    Vector3 out;
    catmullRom(&out, Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(2, 0, 0), Vector3(3, 0, 0), 0.5f);
    EXPECT_EQ(out.x, 1.5f);
    catmullRom(&out, Vector3(0, 0, 0), Vector3(0, 0, 0), Vector3(0, 4, 0), Vector3(0, 4, 0), 0.5f);
    EXPECT_EQ(out.y, 2.0f);
}

// Frames read from a file are 32-bit and may lie 2^31 or more apart: the gaps are taken
// without overflow, so the spline stays finite.
TEST(FarApartKeys, GapsBeyondIntStayFinite)
{
    constexpr int kMin = INT32_MIN;
    constexpr int kMax = INT32_MAX;
    Keyframer kf;
    // Gaps 2^31 and 2^31 - 1 both become 2^31 as floats: the middle key weighs them evenly.
    KeyframeTrack* three = makeTrack(kf, {{kMin, 0.0f}, {0, 1.0f}, {kMax, 2.0f}}, 0.0f);
    expectTangents(three, 1, 1.0f, 1.0f);

    // One segment of 2^32 - 1 frames (2^32 as a float): frame 0 is its middle, and a
    // wrapping sampler reaches it from 2^31.
    constexpr float kWrapsToZero = 2147483648.0f;
    KeyframeTrack* two = makeTrack(kf, {{kMin, 0.0f}, {kMax, 2.0f}}, 0.0f);
    EXPECT_EQ(sampleX(two, 0.0f), 1.0f);
    KeyframeTrack* looping = makeTrack(kf, {{kMin, 0.0f}, {kMax, 2.0f}}, 0.0f, 1);
    EXPECT_EQ(sampleX(looping, kWrapsToZero), 1.0f);
    EXPECT_EQ(two->segmentTime(0), 0.5f);

    RollKey* first = two->addRollKey();
    first->frame = kMin;
    RollKey* last = two->addRollKey();
    last->frame = kMax;
    last->angle = 4.0f;
    EXPECT_EQ(two->sampleRoll(kWrapsToZero), 2.0f);
    EXPECT_EQ(two->sampleRollLinear(kWrapsToZero), 2.0f);
}
