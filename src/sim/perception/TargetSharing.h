#pragma once

#include "sim/core/Fwd.h"
#include "sim/core/ItemId.h"
#include "util/Vect2.h"

#include <cstdint>
#include <vector>

namespace Sim
{

/// Calls for help that wait for their path searches; those with the shortest way to the target then answer.
class cTargetSharing
{
public:
    explicit cTargetSharing(cSimulation& owner) : simulation(owner) {}

    void ShareTarget(cGameItem& caller, float range, std::int32_t maxCount, bool includeSpawners);
    void ProcessShareBatches();

private:
    struct sCandidate
    {
        std::int32_t searchId;
        ItemId itemId;
        float pathCost = 0.0f;
        bool pathFound = false;
    };

    struct sBatch
    {
        std::vector<sCandidate> candidates;
        ItemId targetId;
        std::int32_t maxResponders;
    };

    bool CollectResults(sBatch& batch) const;
    void Answer(sBatch& batch);

    cSimulation& simulation;
    std::vector<sBatch> batches;
};

/// The living team-mates of `caller` within range of a point that accept a shared target.
std::vector<cGameItem*> FindAlliesNear(const cGameItem& caller, Vect2 point, float range);

/// The spawner props, other than the item itself, that are nearer to it than `range`.
std::vector<cGameItem*> FindSpawnersNear(const cGameItem& item, float range);

} // namespace Sim
