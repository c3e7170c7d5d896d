#include "profile/net/P2PController.h"

#include <algorithm>

namespace Net
{

void P2PController::UpdateSyncChecking()
{
    if (confirmed.desyncTick != ConfirmedState::kNoDesync)
        return;

    std::uint32_t settled = confirmed.lastSyncedTick;
    for (const Peer& peer : peers)
        settled = std::min(settled, peer.checksumAcknowledgement);
    std::erase_if(localChecksums, [settled](const sTickChecksum& local) { return local.tick <= settled; });

    for (const sTickChecksum& local : localChecksums)
        if (local.tick > confirmed.lastSyncedTick && !CheckChecksum(local))
            return;
}

bool P2PController::CheckChecksum(const sTickChecksum& local)
{
    bool decided = true;
    for (Peer& peer : peers)
    {
        Checksums& received = peer.receivedChecksums;
        if (!received.empty())
            peer.checksumAcknowledgement = std::max(peer.checksumAcknowledgement, received.back().tick);
        std::erase_if(received, [&local](const sTickChecksum& entry) { return entry.tick < local.tick; });
        if (received.empty() || received.front().tick != local.tick)
            decided = false;
        else if (received.front().checksum != local.checksum)
        {
            ReportDesync(local);
            return false;
        }
    }
    if (decided)
        confirmed.lastSyncedTick = local.tick;
    return decided;
}

void P2PController::ReportDesync(const sTickChecksum& local)
{
    confirmed.desyncTick = static_cast<std::int32_t>(local.tick);
    NetLog("P2PController::UpdateSyncChecking -- desync at tick %u.  Checksums are as follows:", local.tick);
    NetLog("\t[Local] - %u", local.checksum);
    for (const Peer& peer : peers)
        NetLog("\t[%5u] - %u", peer.peerNumber,
               peer.receivedChecksums.empty() ? 0 : peer.receivedChecksums.front().checksum);
}

} // namespace Net
