#pragma once

#include <memory>
#include <optional>

namespace Audio
{

class Device;
class FileTable;
class Sound;

struct sVoiceSettings
{
    float gain = 1.0f;
    float pan = 0.0f;   ///< From -1, left, to 1. A stereo sample is not panned.
    float highs = 1.0f; ///< The share of the high frequencies that passes.
    bool paused = false;
};

/// One of the device's sources while it plays a sound, from memory or streamed.
class Voice
{
public:
    /// Null when every source is taken or the stream does not open. It is silent until its first update.
    static std::unique_ptr<Voice> Create(Device& device, FileTable& files, const Sound& sound);
    ~Voice();

    /// Once a frame; it also keeps a stream supplied.
    void Update(const sVoiceSettings& settings);
    bool HasEnded() const;

private:
    class Stream;

    Voice(Device& device, unsigned source, bool dry);

    void Apply(const sVoiceSettings& settings);
    int GetState() const;

    Device& device;
    unsigned source;
    bool dry;
    std::unique_ptr<Stream> stream;
    std::optional<sVoiceSettings> applied;
};

} // namespace Audio
