#include "ui/LayoutReading.h"

namespace UI
{

bool ReadLimitedString(BinaryReader& reader, std::size_t limit, std::string& text)
{
    const std::string_view read = reader.ReadStringView();
    if (read.size() > limit)
        return reader.Fail("name too long");
    text.assign(read);
    return reader.Ok();
}

} // namespace UI
