#pragma once

#include "platform/audio/Device.h"
#include "platform/audio/Loader.h"
#include "platform/audio/Project.h"

#include <future>
#include <optional>
#include <utility>

namespace Audio
{

class Category;

/// An event's definition with its data, which every playing of that event shares.
class Sound
{
public:
    enum class State
    {
        Unloaded,
        Loading,
        Ready,
        Failed, ///< Its events end as soon as they start.
    };

    Sound(sEventDefinition definition, const Category& category) : definition(std::move(definition)), category(category)
    {
    }

    const sEventDefinition& GetDefinition() const { return definition; }
    const Category& GetCategory() const { return category; }
    State GetState() const { return state; }
    double GetSeconds() const { return seconds; }
    /// Only for a sound that is ready on a device and not streamed.
    const Buffer& GetBuffer() const { return *buffer; }

    void BeginLoad(Loader& loader);
    bool IsDecoded() const;
    /// Waits for the loader, if need be. A failure is logged.
    void FinishLoad(bool hasDevice);
    void Unload();

private:
    sEventDefinition definition;
    const Category& category;
    State state = State::Unloaded;
    std::future<sDecodedFile> decoding;
    double seconds = 0.0;
    std::optional<Buffer> buffer;
};

} // namespace Audio
