#pragma once

#include "platform/audio/Decoder.h"
#include "platform/audio/Project.h"
#include "platform/audio/Types.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Audio
{

/// Samples in the device's memory. It must not outlive the device, nor go while a voice plays it.
class Buffer
{
public:
    Buffer();
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer();

    void Fill(const sFormat& format, std::span<const std::int16_t> samples);
    unsigned GetName() const { return name; }

private:
    unsigned name = 0;
};

/// The mixer, with its sources and its reverb. One may exist at a time.
class Device
{
public:
    /// Null when it cannot be opened, and for the null output.
    static std::unique_ptr<Device> Open(Output output);
    ~Device();

    bool IsLoopback() const { return loopback; }
    /// Mixes that much more of the loopback output; the speakers' is mixed by a thread of the device.
    void Mix(float seconds);
    std::vector<float> TakeMixed() { return std::exchange(mixed, {}); }

    void SetReverb(const sReverb& newReverb);

    // For voices.
    bool HasFreeSource() const { return !freeSources.empty(); }
    std::optional<unsigned> TakeSource();
    void ReturnSource(unsigned source) { freeSources.push_back(source); }
    /// How many sources voices hold now.
    std::size_t GetVoiceCount() const { return sources.size() - freeSources.size(); }
    /// `highs` is the share of the high frequencies that passes.
    void Route(unsigned source, float highs, bool dry);

private:
    struct sHandles;

    Device(std::unique_ptr<sHandles> handles, bool loopback);

    std::unique_ptr<sHandles> handles;
    bool loopback;
    std::vector<unsigned> sources;
    std::vector<unsigned> freeSources;
    unsigned lowPass = 0;
    unsigned reverbEffect = 0;
    unsigned reverbSlot = 0;
    sReverb reverb;

    std::vector<float> mixed;
    double framesOwed = 0.0;
};

} // namespace Audio
