#include "platform/movie/SoundTrack.h"

#include "platform/audio/Device.h"

#include <AL/al.h>

namespace Video
{

std::unique_ptr<SoundTrack> SoundTrack::Create(Audio::Device& device, int channels, int rate)
{
    const std::optional<unsigned> source = device.TakeSource();
    if (!source)
        return nullptr;
    Audio::sFormat format;
    format.channels = channels;
    format.rate = rate;
    return std::unique_ptr<SoundTrack>(new SoundTrack(device, *source, format));
}

SoundTrack::SoundTrack(Audio::Device& device, unsigned source, const Audio::sFormat& format)
    : device(device), source(source), format(format)
{
    alSourcei(source, AL_LOOPING, AL_FALSE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, -1.0f);
    device.Route(source, 1.0f, true);
}

SoundTrack::~SoundTrack()
{
    Clear();
    device.ReturnSource(source);
}

void SoundTrack::Add(std::span<const std::int16_t> samples)
{
    Recycle();
    if (samples.empty())
        return;
    std::unique_ptr<Audio::Buffer> buffer;
    if (spare.empty())
        buffer = std::make_unique<Audio::Buffer>();
    else
    {
        buffer = std::move(spare.back());
        spare.pop_back();
    }
    buffer->Fill(format, samples);
    const ALuint name = buffer->GetName();
    alSourceQueueBuffers(source, 1, &name);
    queued.push_back(std::move(buffer));

    // A track that ran dry has stopped, and goes on with what it is given now.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (!paused && state != AL_PLAYING)
        alSourcePlay(source);
}

void SoundTrack::SetPaused(bool pause)
{
    paused = pause;
    if (pause)
        alSourcePause(source);
    else if (!queued.empty())
        alSourcePlay(source);
}

void SoundTrack::SetGain(float gain)
{
    alSourcef(source, AL_GAIN, gain);
}

void SoundTrack::Clear()
{
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, AL_NONE);
    for (std::unique_ptr<Audio::Buffer>& buffer : queued)
        spare.push_back(std::move(buffer));
    queued.clear();
}

void SoundTrack::Recycle()
{
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0 && !queued.empty(); --played)
    {
        ALuint name = queued.front()->GetName();
        alSourceUnqueueBuffers(source, 1, &name);
        spare.push_back(std::move(queued.front()));
        queued.pop_front();
    }
}

} // namespace Video
