#pragma once

#include "sim/ai/navigation/NavGraph.h"
#include "sim/ai/navigation/PathSearch.h"
#include "sim/core/SimComponent.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace AI
{
class cNavGenerator;

/// A point of one of the level's point groups.
struct sLinkedPoint
{
    Vect2 position;
    std::vector<Vect2> others; ///< The rest of its group.
};

/// Owns the level's navigation graph and answers path requests, some ticks after they are made.
///
/// Any change of the graph deletes every search and batch. Requesters therefore keep ids, never pointers, and ask
/// again when theirs is gone.
class cPathfinder : public Sim::cSimComponent
{
public:
    static constexpr std::int32_t kNoId = -1;

    explicit cPathfinder(Sim::cSimulation& simulation);
    ~cPathfinder() override;

    const char* GetName() const override { return "Pathfinder"; }
    void OnLevelStart() override;
    void PostUpdate() override;

    /// kNoId while the graph is generating, and for an edge that does not exist.
    std::int32_t StartSearch(const sPathRequest& request);
    const sPathSearch* GetSearch(std::int32_t searchId) const;
    void DeleteSearch(std::int32_t searchId);

    std::int32_t CreateBatch(std::int32_t userValue);
    bool AddSearchToBatch(std::int32_t batchId, const sPathRequest& request);
    const sPathSearchBatch* GetBatch(std::int32_t batchId) const;
    void DeleteBatch(std::int32_t batchId);

    void ClearSearches();

    const cNavGraph& GetGraph() const { return graph; }
    const sNavGenerationParams& GetParams() const;
    bool IsGenerating() const { return generator != nullptr; }

    /// A tracked brush can be walked on, and takes its nodes along when it moves.
    void SetBrushTracked(bool tracked, std::int32_t brushId);

    /// Says whether a swing point can be used, and who holds it.
    void UpdateDynamicLink(bool usable, std::int32_t occupantId, std::int32_t linkKey);

    /// Whether a swing point near the position is free for the asker; for asker -1, whether there is one.
    bool IsLinkNodeFree(std::int32_t askerId, Vect2 position) const;

    const sLinkedPoint* FindNearestLinkedPoint(float radius, Vect2 position) const;

private:
    static constexpr float kLinkedPointCellSize = 1024.0f;

    void BuildLinkedPoints();
    void CheckTrackedBrushes();
    void RunSearches();
    std::unique_ptr<sPathSearch> CreateSearch(const sPathRequest& request);
    void LinkGoal(cNavNode& node, Physics::sSurfacePoint goal);
    void LinkStart(cNavNode& node, Physics::sSurfacePoint start);
    cNavNodeTransition& LinkAlongEdge(cNavNode& from, cNavNode& to, Physics::sEdgeRef edge) const;

    cNavGraph graph;
    std::unique_ptr<cNavGenerator> generator; ///< Exists while the graph is generating.
    bool generationPending = true;
    std::set<std::int32_t> trackedBrushes;
    std::map<std::int32_t, std::unique_ptr<sPathSearch>> searches;
    std::map<std::int32_t, sPathSearchBatch> batches;
    std::int32_t nextSearchId = 0;
    std::int32_t nextBatchId = 0;
    std::deque<sLinkedPoint> linkedPoints;
    cSpatialHash<const sLinkedPoint*> linkedPointIndex{kLinkedPointCellSize};
};
} // namespace AI
