#include "util/Xml.h"

#include <algorithm>
#include <pugixml.hpp>

namespace Util
{

std::optional<sXmlError> ParseXml(std::string_view text, pugi::xml_document& document)
{
    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_escapes, pugi::encoding_utf8);
    if (result)
        return std::nullopt;
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(result.offset, 0, std::ssize(text));
    return sXmlError{result.description(), 1 + int(std::count(text.begin(), end, '\n'))};
}

} // namespace Util
