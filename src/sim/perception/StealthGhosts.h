#pragma once

#include "sim/output/RenderPackets.h"
#include "util/Colour.h"

#include <array>
#include <cstdint>

namespace Sim
{

class cGameItem;

/// Still pictures of an item: one where a guard last saw it, and a few that fade.
class cStealthGhosts
{
public:
    explicit cStealthGhosts(const cGameItem& owner) : item(owner) {}

    /// False when that picture has already been taken in this tick.
    bool CaptureLastSeen(Colour32 colour);
    /// Does nothing while all the shadows are showing.
    void CreateShadow(Colour32 colour, float seconds);
    void AddTo(Replay::sGameItemReplayPacket& entry, bool showLastSeen) const;

private:
    struct sStealthGhost
    {
        Replay::sShadowRenderPacket packet;
        std::uint32_t start = 0;
        std::uint32_t expiry = 0; ///< The first tick on which it is no longer drawn.
    };

    void CaptureGhost(sStealthGhost& ghost, Colour32 colour, float seconds) const;
    std::uint32_t Now() const;

    const cGameItem& item;
    sStealthGhost lastSeen;
    std::array<sStealthGhost, 3> shadows;
};

} // namespace Sim
