#pragma once

#include "sim/core/SimComponent.h"
#include "util/AStarSearch.h"
#include "util/Vect2.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace AI
{

class cSoundMeshNode;

/// Measures the way that a sound takes through the sound mesh. Routes and failures are remembered until a brush comes
/// or goes.
class cSoundPathfinder final : public Sim::cSimComponent
{
public:
    explicit cSoundPathfinder(Sim::cSimulation& simulation);
    ~cSoundPathfinder() override;

    /// Whether a way shorter than `maxDistance` is found within `nodeBudget` expansions. With `occlusion`, each item
    /// in the way adds its sound filter to the length. `distance` is written whenever there is a way, however long.
    bool IsAudible(Vect2 from, Vect2 to, float maxDistance, int nodeBudget, bool occlusion, float* distance = nullptr);

    const char* GetName() const override { return "SoundPathfinder"; }
    void AppendDebugText(cStringBuilder& text) const override;
    void PreUpdate() override;

private:
    struct cSoundPathSearchParams;

    /// Queries share a route when they agree in all of this.
    struct sCacheKey
    {
        bool operator==(const sCacheKey&) const = default;

        std::uint32_t cells; ///< Of the node's point and of the goal point.
        std::int32_t node;
        std::int32_t goalNode;
        int nodeBudget;
        bool occlusion;
    };

    struct sCacheKeyHash
    {
        std::size_t operator()(const sCacheKey& key) const;
    };

    /// A node on the way to a goal, with the cost from its centre to the goal's.
    struct sPathStep
    {
        const cSoundMeshNode* node;
        float cost;
    };

    struct sSoundPathCacheEntry
    {
        const cSoundMeshNode* next; ///< Null when the search from here failed.
        float cost;
    };

    enum class CacheResult
    {
        Miss,
        Path,
        NoPath
    };

    static sCacheKey MakeCacheKey(const cSoundPathSearchParams& query, const cSoundMeshNode& node);
    bool FindPath(const cSoundPathSearchParams& query);
    CacheResult FollowCachedPath(const cSoundPathSearchParams& query);
    void ComputePathCosts(const cSoundPathSearchParams& query);
    void StorePath(const cSoundPathSearchParams& query);
    float PathDistance(const cSoundPathSearchParams& query, float maxDistance) const;

    cAStarSearch<const cSoundMeshNode, cSoundPathSearchParams> search;
    std::unordered_map<sCacheKey, sSoundPathCacheEntry, sCacheKeyHash> cache; ///< Only looked up, never walked.
    std::vector<sPathStep> path;                                              ///< Goal first.
};

} // namespace AI
