#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pugi
{
class xml_document;
}

namespace Util
{

/// Why a text could not be read as XML.
struct sXmlError
{
    std::string reason;
    int line = 1;
};

/// Parses a whole text as UTF-8 XML; the text need not end in a zero byte. Attribute values keep their tabs and line
/// breaks, and only their entity and character references are replaced. Nothing on success; a text whose bytes are not
/// all UTF-8 is refused at the line of the first bad one.
std::optional<sXmlError> ParseXml(std::string_view text, pugi::xml_document& document);

} // namespace Util
