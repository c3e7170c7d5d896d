#pragma once

#include "platform/audio/Decoder.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <vector>

namespace Audio
{
class Buffer;
class Device;
} // namespace Audio

namespace Video
{

/// A movie's sound, streamed to a source of the device as it is decoded. Main thread only.
class SoundTrack
{
public:
    /// Null when every source is taken.
    static std::unique_ptr<SoundTrack> Create(Audio::Device& device, int channels, int rate);
    ~SoundTrack();
    SoundTrack(const SoundTrack&) = delete;
    SoundTrack& operator=(const SoundTrack&) = delete;

    /// Plays them after what was given before, unless paused.
    void Add(std::span<const std::int16_t> samples);
    void SetPaused(bool paused);
    /// From 0, silent, to 1.
    void SetGain(float gain);
    /// Forgets what has not been heard yet.
    void Clear();

private:
    SoundTrack(Audio::Device& device, unsigned source, const Audio::sFormat& format);
    void Recycle();

    Audio::Device& device;
    unsigned source;
    Audio::sFormat format;
    std::deque<std::unique_ptr<Audio::Buffer>> queued;
    std::vector<std::unique_ptr<Audio::Buffer>> spare;
    bool paused = false;
};

} // namespace Video
