#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// What the layout compiler knows of the binary screen layout (".dulo"); docs/formats.md describes it.
namespace ContentBuild::Layout
{

/// The newest version, and the first whose text styles carry their insets.
inline constexpr std::uint32_t kVersion = 4;
inline constexpr std::uint32_t kFirstVersionWithInsets = 4;
inline constexpr std::uint32_t kOldestVersion = 3;

/// The kinds of widget as a layout numbers them.
enum class WidgetType : std::uint32_t
{
    Button = 1,
    NumericSpinner = 2,
    Spinner = 3,
    Label = 4,
    CheckBox = 5,
    MoviePlayer = 7,
    ProgressBar = 8,
    Image = 10,
    ListBox = 13,
    Group = 14,
    Anim = 15,
    Instance = 16,
    Custom = 18,
    ScrollList = 19,
    Grid = 20,
};

// The readers copy these names into buffers of fixed size.
inline constexpr std::size_t kMaxShortName = 63;    ///< Template names, and each element of a path.
inline constexpr std::size_t kMaxFontName = 67;     ///< A text style's font.
inline constexpr std::size_t kMaxTextureKey = 67;   ///< The state or image name of a texture.
inline constexpr std::size_t kMaxAnimName = 259;    ///< A look's canim.
inline constexpr std::size_t kMaxTexturePath = 259; ///< The folder below and a texture's name, together.
inline constexpr std::string_view kTextureFolder = "textures/ui/";

/// Groups nest at most this deep; the reader takes a deeper file for a damaged one.
inline constexpr int kMaxGroupDepth = 64;

} // namespace ContentBuild::Layout
