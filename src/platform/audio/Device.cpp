#include "platform/audio/Device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <algorithm>
#include <cmath>

namespace Audio
{
namespace
{

std::vector<ALCint> ContextAttributes(bool loopback)
{
    std::vector<ALCint> attributes;
    const auto add = [&](ALCint key, ALCint value) { attributes.insert(attributes.end(), {key, value}); };
    add(ALC_FREQUENCY, kSampleRate);
    add(ALC_MONO_SOURCES, kVoiceCount);
    add(ALC_MAX_AUXILIARY_SENDS, 1);
    add(ALC_HRTF_SOFT, ALC_FALSE);
    if (loopback)
    {
        add(ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT);
        add(ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT);
    }
    attributes.push_back(0);
    return attributes;
}

} // namespace

Buffer::Buffer()
{
    alGenBuffers(1, &name);
}

Buffer::~Buffer()
{
    alDeleteBuffers(1, &name);
}

void Buffer::Fill(const sFormat& format, std::span<const std::int16_t> samples)
{
    alBufferData(name, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 ALsizei(samples.size_bytes()), format.rate);
}

struct Device::sHandles
{
    ~sHandles()
    {
        if (context)
        {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device)
            alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

std::unique_ptr<Device> Device::Open(Output output)
{
    if (output == Output::Null)
        return nullptr;

    const bool loopback = output == Output::Loopback;
    auto handles = std::make_unique<sHandles>();
    handles->device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (handles->device)
        handles->context = alcCreateContext(handles->device, ContextAttributes(loopback).data());
    if (!handles->context || !alcMakeContextCurrent(handles->context))
        return nullptr;
    return std::unique_ptr<Device>(new Device(std::move(handles), loopback));
}

Device::Device(std::unique_ptr<sHandles> openHandles, bool loopback)
    : handles(std::move(openHandles)), loopback(loopback)
{
    alDistanceModel(AL_NONE);
    alGenFilters(1, &lowPass);
    alFilteri(lowPass, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    alGenEffects(1, &reverbEffect);
    alEffecti(reverbEffect, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
    alGenAuxiliaryEffectSlots(1, &reverbSlot);

    // The user's own configuration of the library may grant fewer.
    while (sources.size() < std::size_t{kVoiceCount})
    {
        ALuint source = 0;
        alGenSources(1, &source);
        if (source == 0)
            break;
        sources.push_back(source);
    }
    freeSources.assign(sources.rbegin(), sources.rend());
}

Device::~Device()
{
    alDeleteSources(ALsizei(sources.size()), sources.data());
    alDeleteAuxiliaryEffectSlots(1, &reverbSlot);
    alDeleteEffects(1, &reverbEffect);
    alDeleteFilters(1, &lowPass);
}

void Device::Mix(float seconds)
{
    framesOwed += double(seconds) * kSampleRate;
    const long frames = std::lround(framesOwed);
    if (frames <= 0)
        return;
    framesOwed -= double(frames);

    const std::size_t start = mixed.size();
    mixed.resize(start + std::size_t(frames) * kOutputChannels);
    alcRenderSamplesSOFT(handles->device, &mixed[start], ALCsizei(frames));
}

void Device::SetReverb(const sReverb& newReverb)
{
    if (std::exchange(reverb, newReverb) == newReverb)
        return;
    alEffectf(reverbEffect, AL_REVERB_GAIN, reverb.gain);
    alEffectf(reverbEffect, AL_REVERB_DECAY_TIME, reverb.decaySeconds);
    alEffectf(reverbEffect, AL_REVERB_GAINHF, reverb.brightness);
    alEffectf(reverbEffect, AL_REVERB_DENSITY, reverb.density);
    alEffectf(reverbEffect, AL_REVERB_DIFFUSION, reverb.diffusion);
    alAuxiliaryEffectSloti(reverbSlot, AL_EFFECTSLOT_EFFECT, reverb.gain > 0.0f ? ALint(reverbEffect) : AL_EFFECT_NULL);
}

std::optional<unsigned> Device::TakeSource()
{
    if (freeSources.empty())
        return std::nullopt;
    const unsigned source = freeSources.back();
    freeSources.pop_back();
    return source;
}

void Device::Route(unsigned source, float highs, bool dry)
{
    // A source copies the filter's settings, so one filter serves them all.
    alFilterf(lowPass, AL_LOWPASS_GAINHF, std::clamp(highs, 0.0f, 1.0f));
    alSourcei(source, AL_DIRECT_FILTER, ALint(lowPass));
    alSource3i(source, AL_AUXILIARY_SEND_FILTER, dry ? AL_EFFECTSLOT_NULL : ALint(reverbSlot), 0, ALint(lowPass));
}

} // namespace Audio
