#pragma once

#include <algorithm>
#include <cstdint>

/// A colour of one byte for each channel.
struct Colour32
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const Colour32&) const = default;

    /// Each byte is the nearest to the exact blend; `t` is clamped to [0, 1].
    static constexpr Colour32 Lerp(Colour32 from, Colour32 to, float t)
    {
        t = t > 0.0f ? std::min(t, 1.0f) : 0.0f;
        // A blend of bytes is never negative, so adding a half and truncating rounds to nearest (and stays constexpr).
        const auto blend = [t](float a, float b) {
            return std::uint8_t((1.0f - t) * a + t * b + 0.5f); // NOLINT(bugprone-incorrect-roundings)
        };
        return {blend(from.r, to.r), blend(from.g, to.g), blend(from.b, to.b), blend(from.a, to.a)};
    }
};

/// A colour of four floats, nominally from 0 to 1.
struct Colour
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Colour operator+(const Colour& c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Colour operator-(const Colour& c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Colour operator*(const Colour& c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Colour operator*(float scale) const { return {r * scale, g * scale, b * scale, a * scale}; }
    constexpr bool operator==(const Colour&) const = default;

    /// Truncates, so a half becomes 127.
    constexpr Colour32 ToBytes() const
    {
        const auto pack = [](float c) { return std::uint8_t(c > 0.0f ? std::min(c * 255.0f, 255.0f) : 0.0f); };
        return {pack(r), pack(g), pack(b), pack(a)};
    }

    static constexpr Colour FromBytes(Colour32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

    /// `t` is clamped to [0, 1].
    static constexpr Colour Lerp(const Colour& from, const Colour& to, float t)
    {
        t = std::clamp(t, 0.0f, 1.0f);
        return from * (1.0f - t) + to * t;
    }
};

inline constexpr Colour kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Colour kBlack{0.0f, 0.0f, 0.0f, 1.0f};
