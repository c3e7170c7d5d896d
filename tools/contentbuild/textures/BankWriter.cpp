#include "contentbuild/textures/BankWriter.h"

#include "contentbuild/core/BuildJob.h"
#include "contentbuild/textures/TextureWriter.h"
#include "util/BinaryWriter.h"
#include "util/Path.h"

#include <algorithm>
#include <bit>

namespace ContentBuild
{
namespace
{

constexpr int kPageSide = 1024;
/// Wide enough that the smallest mip level of a page does not mix neighbours.
constexpr int kBorder = 4;
constexpr int kPageLevels = 3;

/// One texture, filled in shelves from the top left.
struct sPage
{
    struct sPlaced
    {
        const sBankImage* source;
        int x;
        int y;
    };

    bool TryAdd(const sBankImage& source)
    {
        const int wide = source.image.width + 2 * kBorder;
        const int high = source.image.height + 2 * kBorder;
        const bool newShelf = nextX + wide > kPageSide;
        const int x = newShelf ? 0 : nextX;
        const int y = newShelf ? height : shelfY;
        if (x + wide > kPageSide || y + high > kPageSide)
            return false;

        placed.push_back({&source, x + kBorder, y + kBorder});
        nextX = x + wide;
        shelfY = y;
        width = std::max(width, nextX);
        height = std::max(height, y + high);
        return true;
    }

    sImage Draw() const
    {
        if (alone)
            return placed.front().source->image;

        sImage image(std::bit_ceil(unsigned(width)), std::bit_ceil(unsigned(height)));
        for (const sPlaced& entry : placed)
            image.Paste(entry.source->image, entry.x, entry.y, kBorder);
        return image;
    }

    std::vector<sPlaced> placed;
    bool alone = false;
    int nextX = 0;
    int shelfY = 0;
    int width = 0;
    int height = 0;
};

std::vector<sPage> Paginate(std::span<const sBankImage> images)
{
    std::vector<const sBankImage*> tallestFirst;
    for (const sBankImage& image : images)
        tallestFirst.push_back(&image);
    std::ranges::stable_sort(tallestFirst, std::greater(), [](const sBankImage* entry) { return entry->image.height; });

    std::vector<sPage> pages;
    for (const sBankImage* source : tallestFirst)
    {
        const auto takes = [source](sPage& page) { return !source->alone && !page.alone && page.TryAdd(*source); };
        if (std::ranges::none_of(pages, takes) && !takes(pages.emplace_back()))
            pages.back() = {.placed = {{source, 0, 0}}, .alone = true};
    }
    return pages;
}

Vect2 SizeOf(const sImage& image)
{
    return {float(image.width), float(image.height)};
}

} // namespace

std::vector<std::uint8_t> sBankFile::Encode(StringKind strings) const
{
    BinaryWriter writer;
    const auto writeText = [&](const std::string& text) {
        strings == StringKind::U32Length ? writer.WriteStringU32(text) : writer.WriteString(text);
    };

    writer.WriteU32(Rendering::TextureBank::kVersion);
    writer.Write(strings);
    writer.WriteCount(textures.size());
    for (const sTexture& texture : textures)
    {
        writeText(texture.name);
        writeText(texture.file);
        writer.WriteVect2(texture.size);
    }

    writer.WriteCount(1);
    writeText(name);
    writer.WriteCount(images.size());
    for (const sRectangle& image : images)
    {
        writeText(image.name);
        writeText(image.texture);
        writer.WriteVect2(image.corner);
        writer.WriteVect2(image.size);
    }
    return writer.TakeBytes();
}

sBankFile PackBank(cBuildJob& job, const std::string& stem, const std::string& name, std::span<const sBankImage> images,
                   bool embedded)
{
    sBankFile bank{name};
    for (const sPage& page : Paginate(images))
    {
        const std::string path = stem + "-" + std::to_string(bank.textures.size()) + ".tex";
        const sImage picture = page.Draw();
        job.Write(path, EncodeTexture(picture, PixelFormat::A8R8G8B8, page.alone ? kAllLevels : kPageLevels));

        bank.textures.push_back({path, embedded ? path : std::string(Util::GetFileName(path)), SizeOf(picture)});
        for (const auto& [source, x, y] : page.placed)
            bank.images.push_back({source->name, path, {float(x), float(y)}, SizeOf(source->image)});
    }
    return bank;
}

} // namespace ContentBuild
