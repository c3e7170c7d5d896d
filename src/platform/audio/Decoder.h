#pragma once

#include "platform/audio/FileTable.h"
#include "platform/audio/Types.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct sf_private_tag;

namespace Audio
{

struct sFormat
{
    std::size_t SampleCount() const { return frames * std::size_t(channels); }
    double Seconds() const { return double(frames) / rate; }

    int channels = 1;
    int rate = kSampleRate;
    std::size_t frames = 0;
};

/// Turns a mono or stereo sound file into interleaved 16-bit samples.
class Decoder
{
public:
    Result Open(FileTable& files, const std::string& path);

    const sFormat& GetFormat() const { return format; }
    /// Gives the number of samples written; fewer than fit at the end of the file.
    std::size_t Read(std::span<std::int16_t> samples);
    bool Rewind();

private:
    struct sCloser
    {
        void operator()(sf_private_tag* sound) const;
    };

    FileTable::File file;
    std::unique_ptr<sf_private_tag, sCloser> sound;
    sFormat format;
};

} // namespace Audio
