#include "support/gpu/ShownText.h"

#include "rendering/text/TextEscapes.h"

std::wstring WithControllerGlyphs(std::wstring_view text, const Input::ControllerInterface& source)
{
    std::wstring shown;
    while (!text.empty())
    {
        std::size_t length = ReadEscape(text, &source, shown);
        if (length == 0)
        {
            shown += text.front();
            length = 1;
        }
        text.remove_prefix(length);
    }
    return shown;
}
