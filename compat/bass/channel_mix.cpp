/*
 * Mixes one channel into the output buffer with linear resampling. The channel holds two decoded
 * frames, cur and next, and a fraction between them. Each output frame interpolates between them,
 * adds freq/outRate to the fraction, and steps to the following source frame each time the
 * fraction passes 1. Frames come from a buffer of 16-bit samples refilled from the source. When
 * the source runs dry, the end syncs fire and a looping channel seeks back to frame 0. A channel
 * that cannot move on is marked ended and stops playing.
 */
#include "compat/bass/channel.h"

namespace {

void fireEndSyncs(Channel& channel)
{
    for (int i = 0; i < channel.syncCount; ++i) {
        const SyncEntry& sync = channel.syncs[i];
        // This runs during mixing with the device lock held, and data is always 0.
        sync.proc(sync.handle, channel.handle, 0, sync.user);
    }
}

// Refills the decode buffer; at the end of a pass fires the end syncs and, when looping,
// starts the next pass.
bool refill(Channel& channel)
{
    int got = sourceRead(channel.source, channel.decoded, kDecodeFrames);
    if (got <= 0) {
        fireEndSyncs(channel);
        // A failed seek back to the start ends a looping channel just like a non-looping one.
        if (!channel.loop || !sourceSeek(channel.source, 0)) return false;
        channel.readPosition = 0;
        // An empty pass would loop here for ever.
        got = sourceRead(channel.source, channel.decoded, kDecodeFrames);
        if (got <= 0) return false;
    }
    channel.decodedCount = got;
    channel.decodedIndex = 0;
    return true;
}

bool pullFrame(Channel& channel, float* frame, int64_t& index)
{
    if (channel.decodedIndex >= channel.decodedCount && !refill(channel)) {
        // With nothing left to read, index gets the frame after the last one read, so position
        // ends at the channel's length.
        index = channel.readPosition;
        return false;
    }
    const int16_t* sample = channel.decoded + channel.decodedIndex * 2;
    // Signed 16-bit samples are scaled to -1..1, so 16384 becomes 0.5.
    frame[0] = sample[0] / 32768.0f;
    frame[1] = sample[1] / 32768.0f;
    ++channel.decodedIndex;
    index = channel.readPosition++;
    return true;
}

void pullNext(Channel& channel)
{
    channel.nextValid = pullFrame(channel, channel.next, channel.nextPosition);
    if (!channel.nextValid) {
        // Past the end, next repeats cur, so interpolation holds the last frame flat instead of
        // sliding toward stale data.
        channel.next[0] = channel.cur[0];
        channel.next[1] = channel.cur[1];
    }
}

// Moves on to the next frame; false at the end of a channel that does not loop.
bool advance(Channel& channel)
{
    if (!channel.nextValid) {
        // Position still moves to the end index, so a finished channel reports its full length.
        channel.position = channel.nextPosition;
        return false;
    }
    channel.cur[0] = channel.next[0];
    channel.cur[1] = channel.next[1];
    channel.position = channel.nextPosition;
    pullNext(channel);
    return true;
}

bool prime(Channel& channel)
{
    channel.primed = true;
    // primed is set before reading, so a failed prime is not retried on every mix; the channel
    // finishes instead.
    if (!pullFrame(channel, channel.cur, channel.position)) return false;
    pullNext(channel);
    return true;
}

void finish(Channel& channel)
{
    channel.playing = false;
    channel.ended = true;
}

} // namespace

void mixChannel(Channel& channel, float* out, int frames, int outRate)
{
    if (!channel.playing) return;
    if (!channel.primed && !prime(channel)) {
        finish(channel);
        return;
    }
    // For example, a 22050 Hz channel on 44100 Hz output steps 0.5, so each source frame spans two
    // output frames.
    const double step = static_cast<double>(channel.freq) / outRate;
    const float gain = channel.volume / 100.0f;
    // Panning only attenuates the opposite side: pan 50 leaves the right at full gain and the left
    // at half.
    const float left = gain * (channel.pan > 0.0f ? 1.0f - channel.pan / 100.0f : 1.0f);
    const float right = gain * (channel.pan < 0.0f ? 1.0f + channel.pan / 100.0f : 1.0f);
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(channel.fraction);
        const float l = channel.cur[0] + (channel.next[0] - channel.cur[0]) * t;
        const float r = channel.cur[1] + (channel.next[1] - channel.cur[1]) * t;
        // The history stores the mono mix before volume and pan are applied, and that is what
        // BASS_ChannelGetData analyses.
        channel.history[channel.historyPos] = 0.5f * (l + r);
        channel.historyPos = (channel.historyPos + 1) % kHistorySize;
        out[2 * i] += l * left;
        out[2 * i + 1] += r * right;
        channel.fraction += step;
        // This is a loop because a step above 1 can pass several source frames per output frame;
        // an 88200 Hz channel on 44100 Hz output steps 2.0.
        while (channel.fraction >= 1.0) {
            channel.fraction -= 1.0;
            if (!advance(channel)) {
                finish(channel);
                return;
            }
        }
    }
}
