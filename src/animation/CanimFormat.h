#pragma once

#include <cstdint>
#include <string_view>

/// What the readers of canim and metadata files share with their writers. docs/formats.md has the layouts.
namespace Animation::Format
{

inline constexpr std::string_view kMagic = "ANIM";
inline constexpr std::uint32_t kOldestVersion = 10;
inline constexpr std::uint32_t kLayerTagVersion = 11;

inline constexpr std::uint8_t kMotionTween = 1;
inline constexpr float kEaseScale = 100.0f;
inline constexpr float kColourScale = 127.0f;

inline constexpr std::uint32_t kMetaFlagsVersion = 2;
inline constexpr std::uint32_t kMetaFirstPassFlag = 1;

} // namespace Animation::Format
