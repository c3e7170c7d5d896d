#pragma once

#include "sim/core/Fwd.h"
#include "sim/physics/EdgeRef.h"
#include "util/SpatialHash.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

namespace Physics
{
class cBrush;
class cTrajectory;
struct sPlacedEdge;
} // namespace Physics

namespace Sim
{
struct sSwingPoint;
}

namespace AI
{
class cNavGraph;
class cNavNode;
enum class eNavNodeClass : std::int32_t;
struct sNavGenerationParams;

/// Builds the navigation graph from the level's brushes and swing points, a slice each tick.
///
/// A slice is a fixed amount of work, never of time, so that guards get their first paths on the same tick on every
/// machine.
class cNavGenerator
{
public:
    /// Clears the graph. There need be no swing points.
    cNavGenerator(cNavGraph& target, const sNavGenerationParams& tuning, const Physics::cPhysicsWorld& physics,
                  const Sim::cAcrobaticsManager* swingPoints);

    /// Does one slice of the current stage. True once the graph is complete.
    bool StepGeneration();

    /// From here on a brush's change of state must be applied at once.
    bool IsApplyingBrushStates() const { return stage >= Stage::BrushStates; }

private:
    enum class Stage : std::int32_t
    {
        Start,
        IntersectionNodes,
        OneWays,
        SwingPoints,
        Ledges,
        GapJumps,
        SegFollows,
        BrushStates,
        Complete
    };

    /// How a stage walks the brushes, a vertex or an edge at a time.
    struct sBrushWalk
    {
        const char* name;
        std::function<bool(const Physics::cBrush&)> accepts;
        std::function<std::size_t(const Physics::cBrush&)> count;
        std::function<void(const Physics::cBrush&, std::int32_t)> visit;
        std::function<void(const Physics::cBrush&)> finish = {};
    };

    /// One of the lists that a stage walks in turn.
    struct sPass
    {
        std::size_t count;
        std::function<void(std::size_t)> visit;
    };

    // Each of these returns false when the slice is used up.
    bool RunStage();
    bool WalkBrushes(const sBrushWalk& walk, int units);
    bool WalkEdges(const char* name, void (cNavGenerator::*visit)(const Physics::sPlacedEdge&), int units);
    bool RunPasses(std::initializer_list<sPass> passes, int units);
    bool GenerateIntersectionNodes();
    bool GenerateOneWayTransitions();
    bool GenerateSwingPointTransitions();
    bool GenerateLedgeTransitions();
    bool GenerateGapJumpTransitions();
    bool GenerateSegFollowTransitions();
    bool ApplyBrushStates();

    void Attach(cNavNode& node, Physics::sEdgeRef edge);
    cNavNode& NodeOn(const Physics::sSurfacePoint& place);

    // On surfaces.
    void AddVertexNode(const Physics::cBrush& brush, std::int32_t vertexIndex);
    void SetNodeClass(cNavNode& node, eNavNodeClass nodeClass);
    void AddCrossingNodes(const Physics::cBrush& brush);
    bool IsInsideOtherBrush(Vect2 point, std::int32_t excluded, std::int32_t alsoExcluded = Physics::kNoEntity) const;
    void AddOneWayLinks(const Physics::sPlacedEdge& edge);
    void AddOneWayLinksAt(const Physics::sPlacedEdge& edge, Vect2 sample);
    void AddFollowLinks(const Physics::sPlacedEdge& edge);
    bool LeavesThroughVent(const cNavNode& from, const cNavNode& to) const;

    // Through the air.
    void RegisterAcrobaticNode(const Sim::sSwingPoint& point);
    void ConnectSwingPoint(const Sim::sSwingPoint& point);
    void ConnectSwingNeighbour(cNavNode& swing, cNavNode& neighbour);
    void AddLedgeLinks(cNavNode& ledge, eNavNodeClass end);
    void AddCornerLinks(cNavNode& corner);
    bool TryJumpToCorner(const Physics::sSurfacePoint& ground, cNavNode& corner);
    void AddGapJumps(cNavNode& leftEnd);
    void TryJumpTo(cNavNode& node, const cNavNode& target);
    void JumpWithVelocity(cNavNode& node, Vect2 velocity);
    bool SolveJump(Vect2 start, Vect2 target, Physics::cTrajectory& flight) const;
    bool Fly(Vect2 start, Vect2 velocity, float maxTime, Physics::cTrajectory& flight) const;

    static constexpr float kRightEndCellSize = 1024.0f;

    cNavGraph& graph;
    const sNavGenerationParams& params;
    const Physics::cPhysicsWorld& world;
    const Sim::cAcrobaticsManager* acrobatics;

    Stage stage = Stage::Start;
    std::uint32_t outerCursor = 0; ///< The brush, or the pass.
    std::uint32_t innerCursor = 0;
    std::uint32_t frames = 0;
    double totalSeconds = 0.0; ///< Only for the log.

    std::vector<cNavNode*> leftEnds;
    std::vector<cNavNode*> rightEnds;
    std::vector<cNavNode*> lowerCorners;
    cSpatialHash<std::size_t> rightEndIndex{kRightEndCellSize}; ///< Of places in `rightEnds`.
};
} // namespace AI
