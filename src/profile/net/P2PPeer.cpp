#include "profile/net/P2PPeer.h"

#include <algorithm>

namespace Net
{

Peer::Peer(const PeerDesc& desc) : lastSendTime(Clock::now()), createdTime(lastSendTime), peerNumber(desc.peerNumber)
{
    const std::uint32_t count = std::min<std::uint32_t>(desc.playerCount, PeerDesc::kMaxPlayers);
    for (std::uint32_t index = 0; index < count; ++index)
    {
        players.push_back({.playerId = desc.playerIds[index]});
        name.Append("%s%u", index == 0 ? "" : "/", desc.playerIds[index]);
    }
}

bool Peer::HasPlayer(std::uint32_t playerId) const
{
    return std::ranges::find(players, playerId, &sPlayer::playerId) != players.end();
}

Peer::sPlayer* Peer::FindPlayer(std::uint32_t playerId)
{
    const auto found = std::ranges::find(players, playerId, &sPlayer::playerId);
    return found == players.end() ? nullptr : &*found;
}

} // namespace Net
