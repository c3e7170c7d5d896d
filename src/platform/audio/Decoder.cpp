#include "platform/audio/Decoder.h"

#include <cstdio>
#include <mutex>
#include <sndfile.h>

namespace Audio
{
namespace
{

constexpr int kHighestRate = 192000;
constexpr sf_count_t kMostFrames = sf_count_t{1} << 28;

Util::cFileStream& StreamOf(void* user)
{
    return *static_cast<Util::cFileStream*>(user);
}

sf_count_t GetSize(void* user)
{
    return sf_count_t(StreamOf(user).Size());
}

sf_count_t Tell(void* user)
{
    return sf_count_t(StreamOf(user).Position());
}

sf_count_t Seek(sf_count_t offset, int origin, void* user)
{
    const sf_count_t base = origin == SEEK_CUR ? Tell(user) : origin == SEEK_END ? GetSize(user) : 0;
    const std::uint64_t position = std::uint64_t(base) + std::uint64_t(offset);
    return StreamOf(user).Seek(position) ? sf_count_t(position) : -1;
}

sf_count_t ReadBytes(void* buffer, sf_count_t count, void* user)
{
    return count > 0 ? sf_count_t(StreamOf(user).Read(buffer, std::size_t(count))) : 0;
}

SNDFILE* OpenSound(Util::cFileStream& file, SF_INFO& info)
{
    // Opening writes to globals of the library.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    SF_VIRTUAL_IO callbacks{GetSize, Seek, ReadBytes, nullptr, Tell};
    return sf_open_virtual(&callbacks, SFM_READ, &info, &file);
}

bool IsPlayable(const SF_INFO& info)
{
    return (info.channels == 1 || info.channels == 2) && info.samplerate > 0 && info.samplerate <= kHighestRate &&
           info.frames > 0 && info.frames <= kMostFrames;
}

} // namespace

Result Decoder::Open(FileTable& files, const std::string& path)
{
    sound.reset();
    file = files.Open(path);
    if (!file)
        return Result::FileNotFound;

    SF_INFO info{};
    sound.reset(OpenSound(*file, info));
    if (!sound || !IsPlayable(info))
        return Result::BadFile;
    format = {info.channels, info.samplerate, std::size_t(info.frames)};
    return Result::Ok;
}

std::size_t Decoder::Read(std::span<std::int16_t> samples)
{
    const sf_count_t count = sf_read_short(sound.get(), samples.data(), sf_count_t(samples.size()));
    return count > 0 ? std::size_t(count) : 0;
}

bool Decoder::Rewind()
{
    return sf_seek(sound.get(), 0, SEEK_SET) == 0;
}

void Decoder::sCloser::operator()(SNDFILE* sound) const
{
    sf_close(sound);
}

} // namespace Audio
