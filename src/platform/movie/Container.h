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

/// A Matroska file of the virtual file system, whose picture and sound packets two threads may take at once. Its
/// pictures must be FFV1 and its sound FLAC: no other decoder runs on what a package brings.
class Container
{
public:
    enum class Track
    {
        Pictures,
        Sound,
    };

    /// Null, with the reason in `error`, when it is no Matroska file or has no FFV1 picture track. A sound track in
    /// another codec is left out.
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
    /// Why the sound track was left out; empty when none was.
    const std::string& GetSoundLeftOut() const { return soundLeftOut; }

    /// Its packets are skipped from now on.
    void DropTrack(Track track);
    /// The next packet of a track; null at the end of the file or when it cannot be read.
    Packet Take(Track track);
    /// To the last key picture at or before `seconds`, forgetting what was read ahead.
    bool Seek(double seconds);

private:
    Container() = default;
    /// Empty, or why it cannot be played.
    std::string Open(std::string_view path);
    /// An error code of the libraries, or 0.
    int OpenFormat(std::string_view path);
    /// Leaves out the tracks in codecs that are not ours; an error when that is the pictures'.
    std::string CheckCodecs();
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
    std::string soundLeftOut;
};

} // namespace Video
