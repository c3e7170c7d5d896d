#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

struct AVFormatContext;
struct AVIOContext;
struct AVPacket;
struct AVStream;

namespace Util
{
class cFileStream;
}

namespace Video
{

struct sPacketDeleter
{
    void operator()(AVPacket* packet) const;
};
using Packet = std::unique_ptr<AVPacket, sPacketDeleter>;

/// An error code of the libraries as text.
std::string DescribeError(int code);

/// A Matroska file of the virtual file system, whose picture and sound packets two threads may take at once.
class Container
{
public:
    enum class Track
    {
        Pictures,
        Sound,
    };

    /// Null, with the reason in `error`, when it is no Matroska file or has no picture track.
    static std::unique_ptr<Container> Open(std::string_view path, std::string& error);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    /// Null for a track that the file lacks.
    AVStream* GetStream(Track track) const { return streams[int(track)]; }
    /// In seconds; 0 when unknown.
    double GetDuration() const;
    /// Pictures a second, as the track claims; 0 when unknown.
    double GetFrameRate() const;
    /// A tag of the file's; empty when it has none.
    std::string GetTag(const char* key) const;

    /// Its packets are skipped from now on.
    void DropTrack(Track track);
    /// The next packet of a track; null at the end of the file or when it cannot be read.
    Packet Take(Track track);
    /// To the last key picture at or before `seconds`, forgetting what was read ahead.
    bool Seek(double seconds);

private:
    Container() = default;
    /// An error code of the libraries, or 0.
    int Open(std::string_view path);
    int FindTrack(Track track) const;
    /// The track whose packets that stream carries, or -1 for one that is not read.
    int FindKept(int streamIndex) const;

    std::mutex mutex;
    std::unique_ptr<Util::cFileStream> file;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVStream* streams[2] = {nullptr, nullptr};
    std::deque<Packet> readAhead[2];
    bool ended = false;
};

} // namespace Video
