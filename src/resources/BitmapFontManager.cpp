#include "resources/BitmapFontManager.h"

#include "util/Units.h"

#include <cmath>

namespace
{

/// Not cut to a greatest length, which would give all the variants of a long name one file.
std::string FontPath(const std::string& name)
{
    return "fonts/" + name + ".fnt";
}

/// The axis that is further from the reference screen decides.
float PixelsPerUnit(Vect2 viewportSize)
{
    const float across = viewportSize.x / kReferenceWidth;
    const float down = viewportSize.y / kReferenceHeight;
    return std::abs(across - 1.0f) > std::abs(down - 1.0f) ? across : down;
}

/// Stretching a variant a little looks better than shrinking the next larger.
bool IsLargeEnough(const BitmapFont& font, float pixels)
{
    constexpr float kMostPixelsShort = 2.0f;
    constexpr double kLeastShare = 0.9;
    return pixels - font.lineHeight <= kMostPixelsShort || font.lineHeight / pixels > kLeastShare;
}

} // namespace

std::unique_ptr<BitmapFont> BitmapFontManager::LoadResource(const std::string& name, std::string& path,
                                                            EmptyLoadContext&)
{
    std::unique_ptr<BitmapFont> largest;
    for (int number = 1;; ++number)
    {
        const std::string variantName = name + "r" + std::to_string(number);
        std::unique_ptr<BitmapFont> variant = BitmapFont::ReadFnt(variantName, FontPath(variantName));
        if (!variant)
            break;
        variant->next = std::move(largest);
        largest = std::move(variant);
    }

    path = FontPath(name);
    return largest ? std::move(largest) : BitmapFont::ReadFnt(name, path);
}

const BitmapFont* BitmapFontManager::FindFontForSize(cHashedString id, float size, Vect2 viewportSize) const
{
    const float pixels = size * PixelsPerUnit(viewportSize);
    const BitmapFont* larger = GetById(id);
    for (const BitmapFont* variant = larger; variant; variant = variant->next.get())
    {
        if (variant->lineHeight <= pixels)
            return IsLargeEnough(*variant, pixels) ? variant : larger;
        larger = variant;
    }
    return larger;
}
