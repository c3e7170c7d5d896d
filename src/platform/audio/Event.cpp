#include "platform/audio/Event.h"

#include "platform/audio/Category.h"
#include "platform/audio/Sound.h"

#include <algorithm>
#include <cmath>

namespace Audio
{
namespace
{

constexpr std::string_view kPan = "pan";
constexpr std::string_view kVolume = "volume";
constexpr std::string_view kDistance = "distance";
constexpr std::string_view kFilter = "filter";

/// Frame times add up to a sample's length only so exactly.
constexpr double kClockSlack = 0.5 / kSampleRate;

} // namespace

Event::Event(const Sound& sound, const Category* bus) : sound(sound), bus(bus)
{
    for (const sParameterDefinition& parameter : sound.GetDefinition().parameters)
        parameters.push_back(std::clamp(parameter.name == kVolume ? 1.0f : 0.0f, parameter.min, parameter.max));
    ApplyParameters();
}

Result Event::SetParameter(std::string_view name, float value)
{
    const std::optional<std::size_t> index = FindParameter(name);
    if (!index)
        return Result::UnknownParameter;
    if (std::isnan(value))
        return Result::BadValue;

    const sParameterDefinition& range = sound.GetDefinition().parameters[*index];
    parameters[*index] = std::clamp(value, range.min, range.max);
    ApplyParameters();
    return Result::Ok;
}

std::optional<float> Event::GetParameter(std::string_view name) const
{
    const std::optional<std::size_t> index = FindParameter(name);
    return index ? std::optional(parameters[*index]) : std::nullopt;
}

std::optional<std::size_t> Event::FindParameter(std::string_view name) const
{
    const std::vector<sParameterDefinition>& definitions = sound.GetDefinition().parameters;
    const auto found = std::ranges::find(definitions, name, &sParameterDefinition::name);
    return found == definitions.end() ? std::nullopt : std::optional(std::size_t(found - definitions.begin()));
}

void Event::ApplyParameters()
{
    shape = {};
    for (std::size_t i = 0; i < parameters.size(); ++i)
    {
        const sParameterDefinition& range = sound.GetDefinition().parameters[i];
        const float rest = (range.max - parameters[i]) / (range.max - range.min);
        if (range.name == kPan)
            shape.pan = std::clamp(parameters[i], -1.0f, 1.0f);
        else if (range.name == kVolume)
            shape.gain *= parameters[i];
        else if (range.name == kDistance)
            shape.gain *= rest;
        else if (range.name == kFilter)
            shape.highs = rest * rest * rest; // Roughly even steps to the ear.
    }
}

void Event::Start()
{
    End();
    running = true;
}

bool Event::BeginFade()
{
    const float seconds = sound.GetDefinition().fadeOutSeconds;
    if (!begun || seconds <= 0.0f || IsPaused())
        return false;
    if (!fadeLeft)
        fadeLeft = seconds;
    return true;
}

void Event::End()
{
    running = begun = false;
    elapsed = 0.0;
    fadeLeft.reset();
    voice.reset();
}

void Event::Prepare(Device* device, FileTable& files)
{
    if (!running || sound.GetState() != Sound::State::Ready)
        return;

    // A loop that found every voice taken goes on asking.
    if (device && !voice && (!begun || (sound.GetDefinition().loop && device->HasFreeSource())))
        voice = Voice::Create(*device, files, sound);
    begun = true;
    if (voice)
        voice->Update({GetGain(), shape.pan, shape.highs, IsPaused()});
}

bool Event::Advance(float dt)
{
    if (!begun)
        return sound.GetState() != Sound::State::Failed;
    if (IsPaused())
        return true;

    elapsed += dt;
    if (fadeLeft)
    {
        *fadeLeft -= dt;
        if (*fadeLeft <= kClockSlack)
            return false;
    }
    if (voice)
        return !voice->HasEnded();
    return sound.GetDefinition().loop || elapsed + kClockSlack < sound.GetSeconds();
}

bool Event::IsPaused() const
{
    return sound.GetCategory().IsHeld() || (bus && bus->IsHeld());
}

float Event::GetGain() const
{
    const sEventDefinition& definition = sound.GetDefinition();
    const float fade = fadeLeft ? *fadeLeft / definition.fadeOutSeconds : 1.0f;
    const float gain =
        definition.volume * shape.gain * fade * sound.GetCategory().GetGain() * (bus ? bus->GetGain() : 1.0f);
    return gain > 0.0f ? std::min(gain, 1.0f) : 0.0f;
}

} // namespace Audio
