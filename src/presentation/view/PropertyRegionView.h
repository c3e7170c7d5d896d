#pragma once

#include "sim/core/Fwd.h"

#include <vector>

namespace PropertyRegion
{
struct Region;
}

/// Gives each frame its tints: the layers' own, changed by the regions under the centre of the view.
class cPropertyRegionView
{
public:
    void Clear() { regions.clear(); }
    /// The packet has its level and its camera already.
    void FillPacket(Replay::sReplayPacket& frame);

private:
    std::vector<const PropertyRegion::Region*> regions;
};
