#pragma once

#include "sim/ai/CharacterView.h"

#include <cstddef>
#include <cstdint>

class cStringBuilder;
class cTagSet;

namespace AI
{
class cNavNodeTransition;
struct sPathRequest;
struct sPathSearch;

enum class PathStatus : std::int32_t
{
    None = 0, ///< No path is needed, or it was dropped.
    Pending = 1,
    Blocked = 2, ///< Another character holds a swing point on the way.
    Following = 3,
    NoPath = 4
};

/// A brain's path follower. It holds one path of the path finder and turns it into tags, transition by transition.
class cPathfindingBehaviour : private cCharacterView
{
public:
    explicit cPathfindingBehaviour(Sim::cGameItem& item) : cCharacterView(item) {}
    cPathfindingBehaviour(const cPathfindingBehaviour&) = delete;
    cPathfindingBehaviour& operator=(const cPathfindingBehaviour&) = delete;
    ~cPathfindingBehaviour();

    /// Keeps its path for as long as the goal stays on the same edge, and asks for a new one otherwise.
    PathStatus FollowPath(Physics::sSurfacePoint goal, cTagSet& tags);
    void ClearPath();

    /// A request for this character from where it stands.
    sPathRequest MakeRequest(Physics::sSurfacePoint goal) const;

    bool HasUsablePath() const;
    Vect2 GetGoalPoint() const { return goalPoint; }
    float GetRemainingDistance() const { return remainingDistance; }

    /// The ground below the point, else the nearest edge in plain view that this character could be on.
    Physics::sEdgeRef FindNearestNavigableEdge(Vect2 point, float radius) const;

    /// Whether the point is at a swing point that this character could go for.
    bool IsNavNodeAtPoint(Vect2 point) const;

    void Describe(cStringBuilder& text) const;

private:
    const sPathSearch* FindSearch() const;
    bool SubmitPathRequest(Physics::sSurfacePoint goal);
    PathStatus ContinueAlong(const sPathSearch& search, cTagSet& tags);
    bool ChooseStartTransition(const sPathSearch& search);
    bool ResumeAt(std::size_t index, float distance);
    bool CanStartTransition(const cNavNodeTransition& transition) const;

    void StepAlongPath(const sPathSearch& search, cTagSet& tags);
    bool PrepareForNext(const cNavNodeTransition& current, const cNavNodeTransition& next, Vect2 pathEnd,
                        cTagSet& tags);
    void MoveAlongTransition(const cNavNodeTransition& current, cTagSet& tags);
    void BeginTransitionAction(const cNavNodeTransition& next, cTagSet& tags);
    void BeginWall(const cNavNodeTransition& wall, cTagSet& tags);
    void BeginFall(cTagSet& tags);
    void BeginJump(const cNavNodeTransition& jump, cTagSet& tags);
    void BeginSwing(std::int32_t swingPointId, cTagSet& tags);
    void RequestTurn(cTagSet& tags);

    std::int32_t pathId = -1;
    std::size_t transitionIndex = 0;
    const char* statusText = "";
    float remainingDistance = 0.0f;
    Vect2 goalPoint;
};
} // namespace AI
