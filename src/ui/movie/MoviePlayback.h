#pragma once

#include "platform/movie/DecodeThreads.h"
#include "util/HashedString.h"

namespace Audio
{
class Device;
}

namespace Rendering
{
class Effect;
}

namespace UI
{

/// What every movie shares, from the screen manager's construction to its destruction: heap 1 for the frame
/// buffers, the two decode threads and the shaders. One exists at a time.
class MoviePlayback
{
public:
    /// Null before the screen manager has set it up.
    static MoviePlayback* Get();
    static void SetUp();
    static void ShutDown();

    MoviePlayback(const MoviePlayback&) = delete;
    MoviePlayback& operator=(const MoviePlayback&) = delete;
    ~MoviePlayback();

    Video::DecodeThreads& GetThreads() { return threads; }
    /// The sound system's device; null without one.
    static Audio::Device* GetSoundDevice();
    /// Null without a graphics device, or when the shaders do not compile (which is logged).
    Rendering::Effect* GetShaders() const;
    cHashedString GetShaderKey() const { return shaderKey; }

    /// How long a movie's update waits for its decode, in microseconds; -1 waits until it is done.
    int waitLimit = 1000;

private:
    MoviePlayback();

    Video::DecodeThreads threads;
    void* heapBlock = nullptr;
    cHashedString shaderKey;
    bool shadersCompiled = false;
};

} // namespace UI
