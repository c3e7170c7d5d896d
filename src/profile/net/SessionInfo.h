#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Net
{

enum class SlotState : std::uint32_t
{
    Closed = 0,
    Open = 1,
    Occupied = 2,
};

namespace SlotFlag
{
constexpr std::uint32_t kPrivate = 1;
constexpr std::uint32_t kHost = 8;
constexpr std::uint32_t kReady = 0x10;
} // namespace SlotFlag

struct SessionPlayer
{
    static constexpr std::size_t kNameUnits = 64;
    static constexpr std::size_t kCustomDataBytes = 36;

    std::int32_t playerId = -1;
    std::int32_t slotNumber = -1; ///< The slot's own index while it is occupied.
    std::array<char16_t, kNameUnits> name{};
    SlotState state = SlotState::Closed;
    std::uint32_t flags = 0;
    std::array<std::uint8_t, kCustomDataBytes> customData{};

    std::u16string_view Name() const { return name.data(); }
    bool IsOccupied() const { return state == SlotState::Occupied; }
};

/// The slots of the session and the data that its host shares with everyone.
struct SessionInfo
{
    static constexpr std::size_t kSlotCount = 8;
    static constexpr std::size_t kCustomDataBytes = 132;

    std::array<SessionPlayer, kSlotCount> slots;
    std::array<std::uint8_t, kCustomDataBytes> customData{};

    /// Every slot empty and closed, and no custom data.
    void Reset() { *this = {}; }

    /// Seats a player in the lowest open slot unless they already have one; the slot's index, or none.
    std::optional<std::uint32_t> AddPlayer(std::uint32_t playerId, bool host);
    /// Frees an occupied slot, handing the host's role on; the slot's index, or none.
    std::optional<std::uint32_t> RemovePlayer(std::uint32_t slotNumber);
    SessionPlayer* FindSlotNumber(std::uint32_t slotNumber);
    std::size_t OccupiedCount() const;
};

} // namespace Net
