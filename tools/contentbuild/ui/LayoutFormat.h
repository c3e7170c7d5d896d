#pragma once

#include "ui/DuloScreenDef.h"
#include "ui/WidgetDefinitions.h"

#include <cstdint>
#include <string_view>

// What the layout compiler adds to what the toolkit's reader knows of a screen layout.
namespace ContentBuild::Layout
{

/// The oldest version written; the newest is the reader's.
inline constexpr std::uint32_t kOldestVersion = 3;

/// Texture names are looked up below this folder, whose name shares the path's buffer.
inline constexpr std::string_view kTextureFolder = "textures/ui/";

} // namespace ContentBuild::Layout
