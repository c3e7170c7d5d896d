#include "screens/frontend/menu/ReferenceImage.h"

#include "support/Folders.h"
#include "util/StringUtil.h"

#include <cstdlib>
#include <filesystem>

namespace
{

std::filesystem::path ReferencePath(const std::string& name)
{
    return std::filesystem::path(ContentFolder()) / ".." / "tests" / "screens" / "frontend" / "menu" / (name + ".png");
}

bool Near(std::uint8_t a, std::uint8_t b, int tolerance)
{
    return std::abs(int(a) - int(b)) <= tolerance;
}

} // namespace

std::string CompareWithReference(const Picture& picture, const std::string& name, int tolerance)
{
    const std::filesystem::path path = ReferencePath(name);
    const Picture reference = Picture::LoadPng(path.string());
    if (reference.pixels.empty())
    {
        picture.SavePng(path.string());
        return "no reference; wrote " + path.string();
    }
    if (reference.width != picture.width || reference.height != picture.height)
        return Util::Format("the reference is %dx%d, the picture %dx%d", reference.width, reference.height,
                            picture.width, picture.height);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
        {
            const Colour32 expected = reference.At(x, y);
            const Colour32 actual = picture.At(x, y);
            if (!Near(actual.r, expected.r, tolerance) || !Near(actual.g, expected.g, tolerance) ||
                !Near(actual.b, expected.b, tolerance))
                return picture.Mismatch(x, y, expected, tolerance);
        }
    return {};
}
