#pragma once

#include "sim/output/RenderPackets.h"

#include <memory>
#include <vector>

namespace Replay
{

/// Lends out render packets for one frame, and keeps them, with their storage, for the next.
class cPacketPool
{
public:
    template <class Packet>
    Packet& Acquire()
    {
        sShelf& shelf = ShelfOf(Packet::kType);
        if (shelf.lent == shelf.packets.size())
            shelf.packets.push_back(std::make_unique<Packet>());
        return static_cast<Packet&>(*shelf.packets[shelf.lent++]);
    }

    /// Resets the packets, so that none goes on holding what it showed.
    void ReleaseAll();

private:
    struct sShelf
    {
        cHashedString type;
        std::vector<std::unique_ptr<cRenderableObjectPacket>> packets;
        std::size_t lent = 0;
    };

    sShelf& ShelfOf(cHashedString type);

    std::vector<sShelf> shelves;
};

} // namespace Replay
