/*
 * Keeps a channel's playback state consistent. Seeking resets the resampler and decode buffer to a
 * new frame. Slide updates move frequency, volume and pan toward their targets and stop the
 * channel once a fade-out ends. Closing frees the decoder before the channel itself.
 */
#include "compat/bass/channel.h"

bool seekChannel(Channel& channel, int64_t frame)
{
    // If the decoder refuses, nothing changes, so the channel keeps its old position and buffers.
    if (!sourceSeek(channel.source, frame)) return false;
    channel.position = frame;
    channel.nextPosition = frame;
    channel.readPosition = frame;
    // Clearing primed makes the next mix read cur and next again from the new frame instead of
    // interpolating frames from the old one.
    channel.primed = false;
    channel.nextValid = false;
    channel.ended = false;
    channel.fraction = 0.0;
    channel.decodedCount = 0;
    channel.decodedIndex = 0;
    return true;
}

void updateSlides(Channel& channel, uint64_t nowMs)
{
    channel.freq = slideValue(channel.freqSlide, channel.freq, nowMs);
    channel.volume = slideValue(channel.volumeSlide, channel.volume, nowMs);
    channel.pan = slideValue(channel.panSlide, channel.pan, nowMs);
    if (channel.stopAfterFade && !channel.volumeSlide.active) {
        channel.stopAfterFade = false;
        channel.playing = false;
    }
}

bool isSliding(const Channel& channel)
{
    return channel.freqSlide.active || channel.volumeSlide.active || channel.panSlide.active;
}

void closeChannel(Channel* channel)
{
    sourceClose(channel->source);
    delete channel;
}
