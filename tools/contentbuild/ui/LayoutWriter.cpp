#include "contentbuild/ui/LayoutWriter.h"

#include "util/BinaryWriter.h"

namespace ContentBuild::Layout
{

namespace
{

/// Read and ignored by every reader.
constexpr std::uint32_t kReservedWord = 0;

} // namespace

void WritePackedColour(BinaryWriter& out, Colour32 colour)
{
    for (const std::uint8_t channel : {colour.r, colour.g, colour.b, colour.a})
        out.WriteU8(channel);
}

void WriteHeader(BinaryWriter& out, const sWidgetHeader& header)
{
    out.WriteString(header.name);
    out.WriteVect2(header.position);
    out.WriteVect2(header.size);
    out.WriteF32(header.rotation);
    out.WriteVect2(header.scale);
    out.WriteU32(kReservedWord);
    out.WriteBool(header.visible);
}

void WriteTextStyle(BinaryWriter& out, const sTextStyle& style, std::uint32_t version)
{
    out.WriteU32(static_cast<std::uint32_t>(style.horizontal));
    out.WriteU32(static_cast<std::uint32_t>(style.vertical));
    out.WriteU32(style.wrapWords ? 1 : 0);
    WritePackedColour(out, style.colour);
    out.WriteString(style.font);
    out.WriteF32(style.fontSize);
    out.WriteF32(style.lineSpacing);
    if (version < UI::TextStyle::kFirstVersionWithInsets)
        return;
    out.WriteF32(style.leftInset);
    out.WriteF32(style.rightInset);
}

void WriteMoviePlayer(BinaryWriter& out, const sWidgetHeader& header, std::string_view movie,
                      const sTextStyle& subtitles, std::uint32_t version)
{
    WriteHeader(out, header);
    out.WriteString(movie);
    WriteTextStyle(out, subtitles, version);
}

} // namespace ContentBuild::Layout
