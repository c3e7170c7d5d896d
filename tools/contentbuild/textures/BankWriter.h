#pragma once

#include "contentbuild/textures/Image.h"
#include "resources/TextureBank.h"
#include "util/Vect2.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ContentBuild
{

class cBuildJob;

/// A ".tex.bank" file of one section.
struct sBankFile
{
    struct sTexture
    {
        std::string name; ///< Banks share textures by this, so it must be unique in the whole game.
        std::string file;
        Vect2 size;
    };

    struct sRectangle
    {
        std::string name;
        std::string texture;
        Vect2 corner;
        Vect2 size;
    };

    using StringKind = Rendering::TextureBank::StringKind;
    std::vector<std::uint8_t> Encode(StringKind strings = StringKind::VarintLength) const;

    std::string name;
    std::vector<sTexture> textures;
    std::vector<sRectangle> images;
};

struct sBankImage
{
    std::string name;
    sImage image;
    bool alone = false; ///< It fills a texture of its own, as particles and repeating images need.
};

/// Packs the images and writes the textures "<stem>-N.tex". The caller writes the bank's own file, or embeds it.
/// Texture files are named relative to the stem's folder, or by their whole path when `embedded`.
sBankFile PackBank(cBuildJob& job, const std::string& stem, const std::string& name, std::span<const sBankImage> images,
                   bool embedded = false);

} // namespace ContentBuild
