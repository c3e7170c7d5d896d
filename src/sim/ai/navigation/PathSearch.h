#pragma once

#include "sim/ai/PathingCapabilities.h"
#include "sim/ai/navigation/NavNode.h"
#include "util/AStarSearch.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace AI
{
struct sNavGenerationParams;

/// Who wants to go from where to where. An end without an edge is snapped to a node near it.
struct sPathRequest
{
    std::int32_t selfId = -1;
    sPathingCapabilities capabilities{};
    std::int32_t userValue = -1; ///< For the requester to tell its searches apart.
    Physics::sSurfacePoint start{};
    Physics::sSurfacePoint goal{};
    std::vector<Physics::sEdgeRef> excludedEdges{};
};

/// A request as the A* search sees it: which transitions this character can take, and at what cost.
class cSearchParams : public sPathRequest
{
public:
    cSearchParams(const sPathRequest& request, const sNavGenerationParams& navParams);

    float EstimateCost(const cNavNode& node) const;

    template <class Add>
    void Expand(cNavNode& node, Add&& add) const
    {
        for (const auto& transition : node.outgoing)
        {
            if (IsOpen(*transition) && CanPerform(*transition))
                add(GetStepCost(*transition), transition->to);
        }
    }

    cNavNode* startNode = nullptr;
    cNavNode* goalNode = nullptr;

private:
    bool IsOpen(const cNavNodeTransition& transition) const;
    bool CanPerform(const cNavNodeTransition& transition) const;
    bool CanHopOver(const cNavNodeTransition& wall) const;
    float GetStepCost(const cNavNodeTransition& transition) const;

    const sNavGenerationParams& tuning;
};

/// One queued search and, once it has ended, its answer.
struct sPathSearch
{
    /// The two temporary nodes must be linked into the graph already; they leave it with the search.
    sPathSearch(const sPathRequest& request, const sNavGenerationParams& navParams, std::unique_ptr<cNavNode> start,
                std::unique_ptr<cNavNode> goal);
    sPathSearch(const sPathSearch&) = delete;
    sPathSearch& operator=(const sPathSearch&) = delete;

    /// Advances a running search by at most `budget` nodes and returns how many it used.
    int Run(int budget);

    cSearchParams params;
    SearchState state = SearchState::Running;
    std::vector<const cNavNodeTransition*> path; ///< From start to goal; never holds null.
    float cost = 0.0f;

private:
    bool BuildPath();

    std::unique_ptr<cNavNode> startNode;
    std::unique_ptr<cNavNode> goalNode;
    std::optional<cAStarSearch<cNavNode, cSearchParams>> search;
};

/// Searches that are submitted together and compared when all have ended.
struct sPathSearchBatch
{
    std::vector<std::unique_ptr<sPathSearch>> searches;
    bool done = false;
    std::int32_t userValue = -1;
};

/// The batch's searches that found a path, cheapest first; equal ones keep their order.
std::vector<const sPathSearch*> SortBatchResults(const sPathSearchBatch& batch);
} // namespace AI
