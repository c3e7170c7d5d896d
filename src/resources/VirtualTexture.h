#pragma once

#include "resources/HWTexture.h"
#include "util/Vect2.h"

#include <memory>

namespace Rendering
{

/// What the texture manager hands out.
struct VirtualTexture
{
    std::unique_ptr<HWTexture> texture;
    Vect2 size; ///< In pixels, as a bank that lists the texture measures it; otherwise zero.
};

/// One image of a texture bank.
struct SubTexture
{
    VirtualTexture* texture = nullptr;
    Vect2 uvOffset; ///< The centre of the image's top-left texel.
    Vect2 uvScale;
};

} // namespace Rendering
