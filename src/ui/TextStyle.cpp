#include "ui/TextStyle.h"

#include "resources/BitmapFontManager.h"
#include "ui/LayoutReading.h"
#include "ui/WidgetDefinitions.h"

namespace UI
{
bool TextStyle::Read(BinaryReader& reader, std::uint32_t version)
{
    std::string fontName;
    ReadEnum(reader, HorizontalAlignment::Centre, hAlign);
    ReadEnum(reader, VerticalAlignment::Centre, vAlign);
    ReadEnum(reader, WrapMode::Characters, wrap);
    colour = ReadPackedColour(reader);
    ReadLimitedString(reader, kKeyNameLimit, fontName);
    fontSize = reader.ReadFiniteF32();
    lineSpacing = reader.ReadFiniteF32();
    if (version >= kFirstVersionWithInsets)
    {
        leftInset = reader.ReadFiniteF32();
        rightInset = reader.ReadFiniteF32();
    }
    if (!reader.Ok())
        return false;
    ReleaseFont();
    if (!fontName.empty())
    {
        font = cHashedString(fontName);
        holdsFont = BitmapFontManager::Exists() && BitmapFontManager::Instance().LoadFont(fontName, font) != nullptr;
    }
    return true;
}

void TextStyle::ReleaseFont()
{
    if (holdsFont && BitmapFontManager::Exists())
        BitmapFontManager::Instance().Release(font);
    holdsFont = false;
}

} // namespace UI
