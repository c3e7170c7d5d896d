#include "profile/net/SessionInfo.h"

#include <algorithm>
#include <cstdio>

namespace Net
{
namespace
{

void SetName(SessionPlayer& player, std::uint32_t playerId)
{
    char narrow[SessionPlayer::kNameUnits];
    std::snprintf(narrow, sizeof narrow, "Player %d", static_cast<int>(playerId + 1));
    player.name = {};
    std::copy_n(narrow, std::char_traits<char>::length(narrow), player.name.begin());
}

} // namespace

std::optional<std::uint32_t> SessionInfo::AddPlayer(std::uint32_t playerId, bool host)
{
    const auto id = static_cast<std::int32_t>(playerId);
    if (std::ranges::any_of(slots,
                            [id](const SessionPlayer& slot) { return slot.IsOccupied() && slot.playerId == id; }))
        return std::nullopt;
    const auto open = std::ranges::find(slots, SlotState::Open, &SessionPlayer::state);
    if (open == slots.end())
        return std::nullopt;

    const auto index = static_cast<std::int32_t>(open - slots.begin());
    SetName(*open, playerId);
    open->state = SlotState::Occupied;
    open->playerId = id;
    open->slotNumber = index;
    if (host)
        open->flags = SlotFlag::kHost;
    return static_cast<std::uint32_t>(index);
}

std::optional<std::uint32_t> SessionInfo::RemovePlayer(std::uint32_t slotNumber)
{
    SessionPlayer* leaving = FindSlotNumber(slotNumber);
    if (!leaving || !leaving->IsOccupied())
        return std::nullopt;

    if (leaving->flags & SlotFlag::kHost)
    {
        const auto heir = std::ranges::find_if(
            slots, [](const SessionPlayer& slot) { return slot.IsOccupied() && !(slot.flags & SlotFlag::kHost); });
        if (heir != slots.end())
            heir->flags = SlotFlag::kHost;
    }
    leaving->playerId = -1;
    leaving->slotNumber = -1;
    leaving->name = {};
    leaving->flags = 0;
    std::fill_n(leaving->customData.begin(), sizeof(std::uint32_t), 0);
    leaving->state = SlotState::Open;
    return static_cast<std::uint32_t>(leaving - slots.data());
}

SessionPlayer* SessionInfo::FindSlotNumber(std::uint32_t slotNumber)
{
    const auto number = static_cast<std::int32_t>(slotNumber);
    const auto found = std::ranges::find(slots, number, &SessionPlayer::slotNumber);
    return found == slots.end() ? nullptr : &*found;
}

std::size_t SessionInfo::OccupiedCount() const
{
    return static_cast<std::size_t>(std::ranges::count_if(slots, &SessionPlayer::IsOccupied));
}

} // namespace Net
