#include "platform/movie/Container.h"

#include "util/FileStream.h"

extern "C"
{
#include <libavformat/avformat.h>
#include <libavutil/error.h>
}

#include <limits>

namespace Video
{
namespace
{

constexpr int kIoBufferSize = 0x10000;

int ReadFile(void* opaque, std::uint8_t* buffer, int size)
{
    const std::size_t read = static_cast<Util::cFileStream*>(opaque)->Read(buffer, std::size_t(size));
    return read == 0 ? AVERROR_EOF : int(read);
}

std::int64_t SeekFile(void* opaque, std::int64_t offset, int whence)
{
    auto& file = *static_cast<Util::cFileStream*>(opaque);
    if (whence == AVSEEK_SIZE)
        return std::int64_t(file.Size());
    const std::int64_t base = (whence & 3) == SEEK_CUR   ? std::int64_t(file.Position())
                              : (whence & 3) == SEEK_END ? std::int64_t(file.Size())
                                                         : 0;
    if ((whence & 3) > SEEK_END || offset < -base || !file.Seek(std::uint64_t(base + offset)))
        return -1;
    return base + offset;
}

} // namespace

void sPacketDeleter::operator()(AVPacket* packet) const
{
    av_packet_free(&packet);
}

std::string DescribeError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof(text));
    return text;
}

std::unique_ptr<Container> Container::Open(std::string_view path, std::string& error)
{
    std::unique_ptr<Container> container(new Container);
    container->file = Util::cFileStream::Open(path);
    if (!container->file)
    {
        error = "No such file";
        return nullptr;
    }
    if (const int opened = container->Open(path); opened < 0)
        error = DescribeError(opened);
    else if (!container->streams[0])
        error = "It has no picture track";
    else
        return container;
    return nullptr;
}

int Container::Open(std::string_view path)
{
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(kIoBufferSize));
    io = avio_alloc_context(buffer, kIoBufferSize, 0, file.get(), ReadFile, nullptr, SeekFile);
    if (!io)
    {
        av_free(buffer);
        return AVERROR(ENOMEM);
    }
    format = avformat_alloc_context();
    format->pb = io;
    format->flags |= AVFMT_FLAG_CUSTOM_IO;
    const std::string url(path);
    if (const int opened = avformat_open_input(&format, url.c_str(), av_find_input_format("matroska"), nullptr);
        opened < 0)
        return opened; // It has freed the context.
    if (const int found = avformat_find_stream_info(format, nullptr); found < 0)
        return found;
    for (const Track track : {Track::Pictures, Track::Sound})
        if (const int index = FindTrack(track); index >= 0)
            streams[int(track)] = format->streams[index];
    return 0;
}

Container::~Container()
{
    readAhead[0].clear();
    readAhead[1].clear();
    avformat_close_input(&format);
    if (io)
        av_freep(&io->buffer);
    avio_context_free(&io);
}

int Container::FindTrack(Track track) const
{
    const AVMediaType type = track == Track::Pictures ? AVMEDIA_TYPE_VIDEO : AVMEDIA_TYPE_AUDIO;
    return av_find_best_stream(format, type, -1, -1, nullptr, 0);
}

double Container::GetDuration() const
{
    return format->duration == AV_NOPTS_VALUE ? 0.0 : double(format->duration) / AV_TIME_BASE;
}

double Container::GetFrameRate() const
{
    const AVRational rate = streams[0]->avg_frame_rate;
    return rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0.0;
}

std::string Container::GetTag(const char* key) const
{
    const AVDictionaryEntry* entry = av_dict_get(format->metadata, key, nullptr, 0);
    return entry ? entry->value : "";
}

void Container::DropTrack(Track track)
{
    const std::scoped_lock lock(mutex);
    streams[int(track)] = nullptr;
    readAhead[int(track)].clear();
}

int Container::FindKept(int streamIndex) const
{
    for (const Track track : {Track::Pictures, Track::Sound})
        if (streams[int(track)] && streams[int(track)]->index == streamIndex)
            return int(track);
    return -1;
}

Packet Container::Take(Track track)
{
    const std::scoped_lock lock(mutex);
    std::deque<Packet>& wanted = readAhead[int(track)];
    while (wanted.empty() && !ended)
    {
        Packet packet(av_packet_alloc());
        if (!packet || av_read_frame(format, packet.get()) < 0)
        {
            ended = true;
            break;
        }
        if (const int kept = FindKept(packet->stream_index); kept >= 0)
            readAhead[kept].push_back(std::move(packet));
    }
    if (wanted.empty())
        return nullptr;
    Packet packet = std::move(wanted.front());
    wanted.pop_front();
    return packet;
}

bool Container::Seek(double seconds)
{
    const std::scoped_lock lock(mutex);
    readAhead[0].clear();
    readAhead[1].clear();
    ended = false;
    const auto target = std::int64_t(seconds * AV_TIME_BASE);
    return avformat_seek_file(format, -1, std::numeric_limits<std::int64_t>::min(), target, target, 0) >= 0;
}

} // namespace Video
