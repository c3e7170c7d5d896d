#include "screens/frontend/CreditsScreen.h"

#include "util/FileSystem.h"
#include "util/HashedString.h"
#include "util/Log.h"
#include "util/StringUtil.h"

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

constexpr std::int32_t kLeastInt = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kGreatestInt = std::numeric_limits<std::int32_t>::max();

bool FitsInt32(std::int64_t value)
{
    return value >= kLeastInt && value <= kGreatestInt;
}

/// "#name" names a text of the string tables; anything else is shown as it stands.
LocString TextOf(const char* value)
{
    if (value[0] == '#')
        return LocString::LocStringByHash(cHashedString(std::string_view(value + 1)));
    return LocString::FromText(value);
}

/// One line of the log about the file, naming it.
void LogFault(std::string_view path, const std::string& fault)
{
    LogInfo(LogChannel::Game, "CreditsScreen -- %s in '%.*s'", fault.c_str(), int(path.size()), path.data());
}

std::nullptr_t Refuse(std::string_view path, const std::string& fault)
{
    LogFault(path, fault);
    return nullptr;
}

/// Reads the line elements of one file, and names the file and the element in what it logs.
class cLineReader
{
public:
    explicit cLineReader(std::string_view path) : path(path) {}

    /// Appends the line and moves the offset past it; false when the line is refused.
    bool Read(const pugi::xml_node& element, sCredits& credits)
    {
        const std::size_t index = credits.lines.size();
        const std::optional<LineType> type = CreditsScreen::ParseLineType(AttributeOf(element, "type"));
        if (!type)
            return RefuseLine(element, index, "invalid credit type");
        sCredits::sCreditLine line{.type = *type, .offset = offset};
        const Util::sIntegerText height = Util::ReadInteger(AttributeOf(element, "height"), kLeastInt, kGreatestInt);
        if (!height.found)
            return RefuseLine(element, index, "missing height");
        if (!height.fits || !FitsInt32(std::int64_t{offset} + height.value))
            return RefuseLine(element, index, "height out of range");
        offset += height.value;
        ReadTexts(element, line, index);
        credits.lines.push_back(std::move(line));
        return true;
    }

private:
    void ReadTexts(const pugi::xml_node& element, sCredits::sCreditLine& line, std::size_t index) const
    {
        if (line.type == LineType::Blank)
            return;
        line.str = ReadText(element, "str", index);
        if (line.type == LineType::Double)
            line.str2 = ReadText(element, "str2", index);
    }

    LocString ReadText(const pugi::xml_node& element, const char* attribute, std::size_t index) const
    {
        if (const char* value = AttributeOf(element, attribute))
            return TextOf(value);
        Log(element, index, Util::Format("missing '%s' attribute", attribute));
        return {};
    }

    bool RefuseLine(const pugi::xml_node& element, std::size_t index, const std::string& fault) const
    {
        Log(element, index, fault);
        return false;
    }

    /// Counts the line elements from 1, as the file's author does.
    void Log(const pugi::xml_node& element, std::size_t index, const std::string& fault) const
    {
        LogFault(path,
                 Util::Format("%s in <line> element #%u: '%s'", fault.c_str(), unsigned(index + 1), element.name()));
    }

    std::string path;
    std::int32_t offset = 0;
};

bool ReadLines(const pugi::xml_node& root, sCredits& credits, std::string_view path)
{
    cLineReader reader(path);
    for (const pugi::xml_node& line : root.children("line"))
        if (!reader.Read(line, credits))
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
    // One line for a file that cannot be read: the reader's reason goes into the screen's own line.
    if (const std::optional<std::string> fault = Util::ReadXMLFile(path, document, sCredits::kLargestFileBytes))
    {
        LogInfo(LogChannel::Game, "CreditsScreen -- could not load credits file '%s': %s", std::string(path).c_str(),
                fault->c_str());
        return nullptr;
    }
    const pugi::xml_node root = document.child("credits");
    if (!root)
        return Refuse(path, "missing root node 'credits'");
    auto credits = std::make_unique<sCredits>();
    const Util::sIntegerText speed = Util::ReadInteger(AttributeOf(root, "scrollspeed"), kLeastInt, kGreatestInt);
    if (!speed.found)
        return Refuse(path, "no scroll speed specified");
    if (!speed.fits)
        return Refuse(path, "scroll speed out of range");
    credits->scrollSpeed = speed.value;
    if (!ReadLines(root, *credits, path))
        return nullptr;
    return credits;
}
