#include "screens/frontend/CreditsScreen.h"

#include "util/FileSystem.h"
#include "util/HashedString.h"
#include "util/Log.h"
#include "util/StringUtil.h"

#include <cstdlib>
#include <limits>
#include <optional>
#include <pugixml.hpp>

namespace
{

using LineType = sCredits::LineType;

/// Null when the element lacks the attribute.
const char* AttributeOf(const pugi::xml_node& element, const char* name)
{
    const pugi::xml_attribute attribute = element.attribute(name);
    return attribute ? attribute.value() : nullptr;
}

/// Read as "%d" reads, but without wrapping: a number too large for 64 bits gives the largest of them. None when the
/// attribute is missing or does not begin with a number.
std::optional<std::int64_t> ReadInt(const pugi::xml_node& element, const char* attribute)
{
    const char* text = AttributeOf(element, attribute);
    char* end = nullptr;
    const long long value = text ? std::strtoll(text, &end, 10) : 0;
    if (end == text)
        return std::nullopt;
    return value;
}

bool FitsInt32(std::int64_t value)
{
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

/// "#name" names a text of the string tables; anything else is shown as it stands.
LocString TextOf(const char* value)
{
    if (value[0] == '#')
        return LocString::LocStringByHash(cHashedString(std::string_view(value + 1)));
    return LocString::FromText(value);
}

LocString ReadText(const pugi::xml_node& element, const char* attribute, std::size_t index)
{
    const char* value = AttributeOf(element, attribute);
    if (value)
        return TextOf(value);
    LogInfo(LogChannel::Game, "CreditsScreen -- missing '%s' attribute in <line> element #%u: '%s'", attribute,
            unsigned(index), element.name());
    return {};
}

void ReadTexts(const pugi::xml_node& element, sCredits::sCreditLine& line, std::size_t index)
{
    if (line.type == LineType::Blank)
        return;
    line.str = ReadText(element, "str", index);
    if (line.type == LineType::Double)
        line.str2 = ReadText(element, "str2", index);
}

/// Appends the line and moves the offset past it; false when the line is refused.
bool ReadLine(const pugi::xml_node& element, sCredits& credits, std::int32_t& offset)
{
    const std::size_t index = credits.lines.size();
    const std::optional<LineType> type = CreditsScreen::ParseLineType(AttributeOf(element, "type"));
    if (!type)
    {
        LogInfo(LogChannel::Game, "CreditsScreen -- invalid credit type in <line> element #%u: '%s'", unsigned(index),
                element.name());
        return false;
    }
    sCredits::sCreditLine line{.type = *type, .offset = offset};
    const std::optional<std::int64_t> height = ReadInt(element, "height");
    if (!height)
    {
        LogInfo(LogChannel::Game, "CreditsScreen -- missing height in <line> element #%u: '%s'", unsigned(index),
                element.name());
        return false;
    }
    if (!FitsInt32(*height) || !FitsInt32(offset + *height))
    {
        LogInfo(LogChannel::Game, "CreditsScreen -- height out of range in <line> element #%u: '%s'", unsigned(index),
                element.name());
        return false;
    }
    offset += std::int32_t(*height);
    ReadTexts(element, line, index);
    credits.lines.push_back(std::move(line));
    return true;
}

bool ReadLines(const pugi::xml_node& root, sCredits& credits)
{
    std::int32_t offset = 0;
    for (const pugi::xml_node& line : root.children("line"))
        if (!ReadLine(line, credits, offset))
            return false;
    return true;
}

} // namespace

std::optional<LineType> CreditsScreen::ParseLineType(const char* word)
{
    const std::string lower = Util::ToLowerCopy(word ? word : "");
    if (lower == "blank")
        return LineType::Blank;
    if (lower == "header")
        return LineType::Header;
    if (lower == "single")
        return LineType::Single;
    if (lower == "double")
        return LineType::Double;
    return std::nullopt;
}

std::unique_ptr<sCredits> CreditsScreen::ReadCreditsFile(std::string_view path)
{
    pugi::xml_document document;
    if (!Util::LoadXMLFile(path, document, sCredits::kLargestFileBytes))
    {
        LogInfo(LogChannel::Game, "CreditsScreen -- could not load credits file '%s'", std::string(path).c_str());
        return nullptr;
    }
    const pugi::xml_node root = document.child("credits");
    if (!root)
    {
        LogInfo(LogChannel::Game, "CreditsScreen -- missing root node '%s'", "credits");
        return nullptr;
    }
    auto credits = std::make_unique<sCredits>();
    const std::optional<std::int64_t> speed = ReadInt(root, "scrollspeed");
    if (!speed)
    {
        LogInfo(LogChannel::Game, "CreditsScreen -- no scroll speed specified.");
        return nullptr;
    }
    if (!FitsInt32(*speed))
    {
        LogInfo(LogChannel::Game, "CreditsScreen -- scroll speed out of range.");
        return nullptr;
    }
    credits->scrollSpeed = std::int32_t(*speed);
    if (!ReadLines(root, *credits))
        return nullptr;
    return credits;
}
