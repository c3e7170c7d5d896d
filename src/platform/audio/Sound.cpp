#include "platform/audio/Sound.h"

#include "util/Log.h"

#include <chrono>

namespace Audio
{

void Sound::BeginLoad(Loader& loader)
{
    decoding = loader.Decode(definition);
    state = State::Loading;
}

bool Sound::IsDecoded() const
{
    return decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Sound::FinishLoad(bool hasDevice)
{
    const sDecodedFile file = decoding.get();
    if (file.result != Result::Ok)
    {
        LogError(LogChannel::Sound, "Could not load '%s' for %s: %s", definition.file.c_str(), definition.name.c_str(),
                 Describe(file.result));
        state = State::Failed;
        return;
    }
    if (hasDevice && file.samples)
        buffer.emplace().Fill(file.format, {file.samples.get(), file.format.SampleCount()});
    seconds = file.format.Seconds();
    state = State::Ready;
}

void Sound::Unload()
{
    if (decoding.valid())
        decoding.get();
    buffer.reset();
    state = State::Unloaded;
}

} // namespace Audio
