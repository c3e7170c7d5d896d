#include "platform/movie/Container.h"

#include "util/FileStream.h"

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
}

#include <limits>

namespace Video
{
namespace
{

constexpr int kIoBufferSize = 0x10000;
constexpr AVCodecID kPictureCodec = AV_CODEC_ID_FFV1;
constexpr AVCodecID kSoundCodec = AV_CODEC_ID_FLAC;
/// The decoders that may run while the file is read, which the libraries do to learn what its tracks hold.
constexpr const char* kDecoders = "ffv1,flac";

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
    error = container->file ? container->Open(path) : "No such file";
    return error.empty() ? std::move(container) : nullptr;
}

std::string Container::Open(std::string_view path)
{
    if (const int opened = OpenFormat(path); opened < 0)
        return DescribeError(opened);
    for (const Track track : {Track::Pictures, Track::Sound})
        if (const int index = FindTrack(track); index >= 0)
            streams[int(track)] = format->streams[index];
    if (std::string refused = CheckCodecs(); !refused.empty())
        return refused;
    const int found = avformat_find_stream_info(format, nullptr);
    return found < 0 ? DescribeError(found) : "";
}

int Container::OpenFormat(std::string_view path)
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
    format->codec_whitelist = av_strdup(kDecoders);
    const std::string url(path);
    // On failure it frees the context.
    return avformat_open_input(&format, url.c_str(), av_find_input_format("matroska"), nullptr);
}

std::string Container::CheckCodecs()
{
    const AVStream* pictures = streams[int(Track::Pictures)];
    if (!pictures)
        return "It has no picture track";
    if (const AVCodecID codec = pictures->codecpar->codec_id; codec != kPictureCodec)
        return std::string("Its pictures are ") + avcodec_get_name(codec) + ", not " + avcodec_get_name(kPictureCodec);
    if (AVStream*& sound = streams[int(Track::Sound)]; sound && sound->codecpar->codec_id != kSoundCodec)
    {
        soundLeftOut = std::string("its sound is ") + avcodec_get_name(sound->codecpar->codec_id) + ", not " +
                       avcodec_get_name(kSoundCodec);
        sound = nullptr;
    }
    return "";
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
