#pragma once

#include <cstdint>

namespace Audio
{

inline constexpr int kSampleRate = 48000;
inline constexpr int kOutputChannels = 2;
inline constexpr int kVoiceCount = 256;

/// Where the sound goes. On the last two, time moves only by what each update is told.
enum class Output
{
    Speakers,
    Loopback, ///< Into memory.
    Null,     ///< Nowhere, though every event still lasts as long as its sample.
};

// An id is never used twice, so one that has gone stale reaches nothing.
enum class EventId : std::uint64_t
{
    None
};
enum class QueueId : std::uint64_t
{
    None
};
enum class ProjectId : std::uint64_t
{
    None
};

enum class Result
{
    Ok,
    NoDevice,
    FileNotFound,
    BadFile,
    UnknownEvent,
    UnknownParameter,
    UnknownPreset,
    NotLoaded,
    BadValue,
    StaleId,
};

const char* Describe(Result result);

} // namespace Audio
