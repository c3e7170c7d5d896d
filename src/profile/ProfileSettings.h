#pragma once

#include "input/ControlBindings.h"

#include <cstdint>

class BinaryReader;
class BinaryWriter;

/// The player's options. Stored in the profile's settings buffer; see `ProfileManagerInterfaceT::GetSettings`.
struct ProfileSettings
{
    /// The bits of `flags`. The "hidden" ones are clear, and so shown, in a new record.
    enum Flag : std::uint32_t
    {
        kRumble = 0x01,
        kSubtitles = 0x02,
        kGammaConfirmed = 0x04, ///< Set when the options are stored from a full-screen display.
        kTipsHidden = 0x08,
        kButtonHelpHidden = 0x10,
        kScoresHidden = 0x20,
        kCommentary = 0x40, ///< The commentary points of a level are shown.
    };

    static constexpr std::uint32_t kTag = 0x56303130; // 'V010'
    static constexpr std::uint32_t kDefaultFlags = kRumble | kCommentary;
    static constexpr float kDefaultGamma = 0.5f;

    /// The defaults; the language is the one in use, when there is a localisation manager.
    ProfileSettings();
    /// The defaults, with the bindings in use.
    explicit ProfileSettings(const Input::ControlBindings& currentBindings);

    bool Has(Flag flag) const { return (flags & flag) != 0; }
    void Set(Flag flag, bool on) { flags = on ? flags | flag : flags & ~std::uint32_t{flag}; }

    void Serialize(BinaryWriter& writer) const;
    /// Another tag leaves the record alone. A short buffer keeps what was read before it ran out.
    void Deserialize(BinaryReader& reader);

    std::uint32_t flags = kDefaultFlags; ///< Bits without a meaning are kept as they were stored.
    float musicVolume = 1.0f;
    float effectsVolume = 1.0f;
    float gamma = kDefaultGamma;
    std::uint32_t contentCountSeen = 0; ///< Downloadable items counted when the player last opened the store.
    Input::ControlBindings bindings;
    std::int32_t language = 0; ///< A language index, or -1 when the settings screen had none to offer.
};
