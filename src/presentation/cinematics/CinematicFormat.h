#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// What the reader and the compiler of cinematic files agree on.
namespace Presentation
{

inline constexpr std::string_view kCinematicsFolder = "cinematics/";
inline constexpr std::uint32_t kCinematicVersion = 2;

inline constexpr std::size_t kMaxKindLength = 31;
inline constexpr std::size_t kMaxEventNameLength = 127;
inline constexpr std::size_t kMaxRectangleLength = 127;

/// In fractions of the screen.
struct sMovieRect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

/// Where a movie is shown: it slides from `start` to `end`.
struct sMovieLayout
{
    float slideSeconds = 0.0f;
    sMovieRect start;
    sMovieRect end;
    bool hideHud = false;
    bool letterbox = false;
};

/// Null for a name that is no preset; the file then spells the layout out.
inline const sMovieLayout* FindPresetLayout(std::string_view name)
{
    static constexpr sMovieRect kWhole{0.0f, 0.0f, 1.0f, 1.0f};
    static constexpr sMovieRect kBetweenBars{0.0f, 1.0f / 9.0f, 1.0f, 7.0f / 9.0f};
    static constexpr auto inset = [](float x) { return sMovieRect{x, 0.6f, 0.3f, 0.3f}; };
    static constexpr struct
    {
        std::string_view name;
        sMovieLayout layout;
    } kPresets[] = {
        {"Fullscreen", {.start = kWhole, .end = kWhole, .hideHud = true}},
        {"Letterbox", {.start = kBetweenBars, .end = kBetweenBars, .hideHud = true, .letterbox = true}},
        {"PipLeft", {3.0f, inset(-0.3f), inset(0.1f)}},
        {"PipRight", {3.0f, inset(1.3f), inset(0.6f)}},
        {"PipFarRight", {3.0f, inset(1.3f), inset(0.65f)}},
    };
    for (const auto& preset : kPresets)
        if (preset.name == name)
            return &preset.layout;
    return nullptr;
}

} // namespace Presentation
