#include "platform/audio/Voice.h"

#include "platform/audio/Device.h"
#include "platform/audio/Sound.h"

#include <AL/al.h>
#include <array>
#include <cmath>

namespace Audio
{

/// Decodes a file into a ring of buffers, ahead of the source that plays them.
class Voice::Stream
{
public:
    bool Open(FileTable& files, const sEventDefinition& definition)
    {
        loop = definition.loop;
        return decoder.Open(files, definition.file) == Result::Ok;
    }

    /// True when it queued anything.
    bool Supply(ALuint source)
    {
        ALint played = 0;
        alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
        if (std::array<ALuint, kBufferCount> names; played > 0)
            alSourceUnqueueBuffers(source, played, names.data());
        queued -= std::size_t(played);

        const std::size_t queuedBefore = queued;
        while (queued < kBufferCount && !exhausted)
            QueueNext(source);
        return queued > queuedBefore;
    }

    bool IsExhausted() const { return exhausted; }

private:
    static constexpr std::size_t kBufferBytes = 0x4000;
    static constexpr std::size_t kBufferCount = 8;

    void QueueNext(ALuint source)
    {
        std::array<std::int16_t, kBufferBytes / sizeof(std::int16_t)> samples;
        const std::size_t count = Decode(samples);
        exhausted = count < samples.size();
        if (count == 0)
            return;

        Buffer& buffer = buffers[next++ % kBufferCount];
        buffer.Fill(decoder.GetFormat(), std::span(samples).first(count));
        const ALuint name = buffer.GetName();
        alSourceQueueBuffers(source, 1, &name);
        ++queued;
    }

    std::size_t Decode(std::span<std::int16_t> samples)
    {
        std::size_t count = decoder.Read(samples);
        while (loop && count < samples.size() && decoder.Rewind())
        {
            const std::size_t more = decoder.Read(samples.subspan(count));
            if (more == 0)
                break;
            count += more;
        }
        return count;
    }

    Decoder decoder;
    std::array<Buffer, kBufferCount> buffers;
    std::size_t next = 0;
    std::size_t queued = 0;
    bool loop = false;
    bool exhausted = false;
};

std::unique_ptr<Voice> Voice::Create(Device& device, FileTable& files, const Sound& sound)
{
    const std::optional<unsigned> source = device.TakeSource();
    if (!source)
        return nullptr;

    const sEventDefinition& definition = sound.GetDefinition();
    std::unique_ptr<Voice> voice(new Voice(device, *source, definition.dry));
    alSourcei(*source, AL_LOOPING, definition.loop && !definition.stream);
    if (!definition.stream)
    {
        alSourcei(*source, AL_BUFFER, ALint(sound.GetBuffer().GetName()));
        return voice;
    }
    voice->stream = std::make_unique<Stream>();
    return voice->stream->Open(files, definition) ? std::move(voice) : nullptr;
}

Voice::Voice(Device& device, unsigned source, bool dry) : device(device), source(source), dry(dry) {}

Voice::~Voice()
{
    alSourceRewind(source);
    alSourcei(source, AL_BUFFER, AL_NONE);
    device.ReturnSource(source);
}

void Voice::Update(const sVoiceSettings& settings)
{
    Apply(settings);
    const ALint state = GetState();
    if (settings.paused)
    {
        if (state == AL_PLAYING)
            alSourcePause(source);
        return;
    }

    // A stream that ran dry during a long frame has stopped, and goes on with what it is given now.
    const bool supplied = stream && stream->Supply(source);
    if (state == AL_INITIAL || state == AL_PAUSED || (state == AL_STOPPED && supplied))
        alSourcePlay(source);
}

bool Voice::HasEnded() const
{
    return GetState() == AL_STOPPED && (!stream || stream->IsExhausted());
}

void Voice::Apply(const sVoiceSettings& settings)
{
    if (!applied || applied->gain != settings.gain)
        alSourcef(source, AL_GAIN, settings.gain);
    if (!applied || applied->pan != settings.pan)
    {
        // The mixer takes its two speakers to stand this far to either side of straight ahead.
        constexpr float kSpeakerAngle = 0.5235988f;
        const float angle = settings.pan * kSpeakerAngle;
        alSource3f(source, AL_POSITION, std::sin(angle), 0.0f, -std::cos(angle));
    }
    if (!applied || applied->highs != settings.highs)
        device.Route(source, settings.highs, dry);
    applied = settings;
}

int Voice::GetState() const
{
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

} // namespace Audio
