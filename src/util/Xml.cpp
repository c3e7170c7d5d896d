#include "util/Xml.h"

#include "util/Utf8.h"

#include <algorithm>
#include <pugixml.hpp>

namespace Util
{
namespace
{

int LineAt(std::string_view text, std::ptrdiff_t offset)
{
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    return 1 + int(std::count(text.begin(), end, '\n'));
}

} // namespace

std::optional<sXmlError> ParseXml(std::string_view text, pugi::xml_document& document)
{
    // The parser takes any byte into a name or a value, so that damage would reach the game as wrong text or numbers.
    if (const std::size_t invalid = FindInvalidUtf8(text); invalid != std::string_view::npos)
        return sXmlError{"a byte that is not UTF-8", LineAt(text, std::ptrdiff_t(invalid))};

    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_escapes, pugi::encoding_utf8);
    if (result)
        return std::nullopt;
    return sXmlError{result.description(), LineAt(text, result.offset)};
}

} // namespace Util
