#include "sim/perception/StealthGhosts.h"

#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "util/Units.h"

#include <algorithm>

namespace Sim
{
namespace
{

constexpr float kLastSeenSeconds = 3600.0f;

/// Truncates, so one second lasts 59 ticks.
std::uint32_t CountTicks(float seconds)
{
    constexpr float kMaxTicks = 1.0e9f;
    return seconds > 0.0f ? static_cast<std::uint32_t>(std::min(seconds / kTickSeconds, kMaxTicks)) : 0;
}

} // namespace

bool cStealthGhosts::CaptureLastSeen(Colour32 colour)
{
    if (lastSeen.start >= Now())
        return false;
    CaptureGhost(lastSeen, colour, kLastSeenSeconds);
    return true;
}

void cStealthGhosts::CreateShadow(Colour32 colour, float seconds)
{
    const auto spent = std::ranges::find_if(shadows, [&](const sStealthGhost& ghost) { return ghost.expiry <= Now(); });
    if (spent != shadows.end())
        CaptureGhost(*spent, colour, seconds);
}

void cStealthGhosts::AddTo(Replay::sGameItemReplayPacket& entry, bool showLastSeen) const
{
    const auto canShow = [&](const sStealthGhost& ghost) {
        return ghost.expiry > Now() && entry.ghosts.size() < entry.ghosts.capacity();
    };
    if (showLastSeen && canShow(lastSeen))
        entry.ghosts.push_back(lastSeen.packet);
    for (const sStealthGhost& shadow : shadows)
    {
        if (!canShow(shadow))
            continue;
        const float age = static_cast<float>(Now() - shadow.start) / static_cast<float>(shadow.expiry - shadow.start);
        entry.ghosts.emplace_back(shadow.packet).colour.multiply.a *= 1.0f - age;
    }
}

void cStealthGhosts::CaptureGhost(sStealthGhost& ghost, Colour32 colour, float seconds) const
{
    item.CapturePose(ghost.packet.pose);
    ghost.packet.itemId = item.GetId();
    ghost.packet.colour.multiply = Colour::FromBytes(colour);
    ghost.start = Now();
    ghost.expiry = ghost.start + CountTicks(seconds);
}

std::uint32_t cStealthGhosts::Now() const
{
    return item.GetSimulation().GetTickCount();
}

} // namespace Sim
