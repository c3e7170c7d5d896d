#pragma once

#include "util/HashedString.h"

#include <string_view>

/// The pictures of the catalogues' entries: "textures/ui/<name>", held from the entry's reading until it leaves.
namespace CatalogueTextures
{

/// Requests the picture, when there is a texture manager, and answers its id; none for an empty name.
cHashedString Request(std::string_view name);
void Release(cHashedString texture);

} // namespace CatalogueTextures
