#include "presentation/cinematics/MoviePlayerDefinition.h"

#include "presentation/cinematics/Action.h"
#include "presentation/cinematics/CinematicFormat.h"
#include "util/BinaryReader.h"

namespace Presentation
{
namespace
{

sSubtitleStyle ReadSubtitleStyle(BinaryReader& reader, std::uint32_t layoutVersion)
{
    sSubtitleStyle style;
    style.horizontalAlign = reader.ReadU32();
    style.verticalAlign = reader.ReadU32();
    style.wraps = reader.ReadU32() != 0;
    style.colour = reader.ReadU32();
    style.font = ReadShortString(reader, kMaxFontNameLength);
    style.fontSize = reader.ReadF32();
    style.lineSpacing = reader.ReadF32();
    if (layoutVersion >= kLayoutVersionWithInsets)
    {
        style.leftInset = reader.ReadF32();
        style.rightInset = reader.ReadF32();
    }
    return style;
}

} // namespace

void sMoviePlayerDefinition::Read(BinaryReader& reader, std::uint32_t layoutVersion)
{
    name = reader.ReadString();
    position = reader.ReadVect2();
    size = reader.ReadVect2();
    rotation = reader.ReadF32();
    scale = reader.ReadVect2();
    reader.ReadU32(); // Reserved.
    visible = reader.ReadBool();
    movie = reader.ReadString();
    subtitles = ReadSubtitleStyle(reader, layoutVersion);
}

} // namespace Presentation
