#pragma once

#include "platform/audio/Types.h"
#include "platform/audio/Voice.h"

#include <boost/container/small_vector.hpp>
#include <memory>
#include <optional>
#include <string_view>

namespace Audio
{

class Category;

/// One playing of a sound. Without a voice it is silent, and keeps time by itself.
class Event
{
public:
    /// `bus`, when given, scales and pauses it as its own category does.
    explicit Event(const Sound& sound, const Category* bus = nullptr);

    const Sound& GetSound() const { return sound; }
    /// From its start to its end, also while it waits for its data, is paused or fades out.
    bool IsRunning() const { return running; }
    bool IsFading() const { return fadeLeft.has_value(); }

    Result SetParameter(std::string_view name, float value);
    std::optional<float> GetParameter(std::string_view name) const;

    /// From the beginning.
    void Start();
    /// False when there is nothing to fade, and the event should just end.
    bool BeginFade();
    void End();

    /// Before the mix: finds a voice and tells it what to do. `device` may be null.
    void Prepare(Device* device, FileTable& files);
    /// After the mix. False when the event has played out.
    bool Advance(float dt);

private:
    std::optional<std::size_t> FindParameter(std::string_view name) const;
    void ApplyParameters();
    bool IsPaused() const;
    float GetGain() const;

    const Sound& sound;
    const Category* bus;
    boost::container::small_vector<float, 4> parameters;
    sVoiceSettings shape; ///< What the parameters ask for.

    bool running = false;
    bool begun = false;
    double elapsed = 0.0;
    std::optional<float> fadeLeft;
    std::unique_ptr<Voice> voice;
};

} // namespace Audio
