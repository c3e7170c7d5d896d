#pragma once

#include "sim/ai/AlertLevel.h"
#include "sim/ai/InterestList.h"
#include "sim/ai/TargetRecord.h"
#include "sim/ai/Waypoint.h"
#include "sim/core/GameItemComponent.h"
#include "sim/perception/Senses.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Sim
{
class cLightVolume;
struct sAIAttributes;
} // namespace Sim

namespace AI
{
class cBehaviourGraphInstanceState;
class cPathfindingBehaviour;

/// The mind of a guard: its senses, its one target, its interests and the behaviour graph that acts on them.
///
/// It senses on timers and thinks on every eighth tick, or sooner when something wakes it. It never moves its item:
/// behaviours write tags, which the item's state graph reads back through `QueryBool`.
class cBrain : public Sim::cGameItemComponent
{
public:
    static constexpr std::int32_t kNone = -1;

    explicit cBrain(Sim::cGameItem& item);
    ~cBrain() override;

    const char* GetTypeName() const override { return "brain"; }
    bool QueryBool(cHashedString key, cHashedString argument, bool& out) const override;
    bool GetValue(cHashedString key, sValue& out) const override;
    bool SetValue(cHashedString key, const sValue& value) override;
    void Update(float dt) override;
    void OnAttributesReloaded() override;
    void AddRenderPackets(Replay::sReplayPacket& frame, Replay::sGameItemReplayPacket& entry) override;
    void AppendDebugText(cStringBuilder& text) const override;

    /// Forgets everything but the alert level and the route, and sees nothing until its cones are applied again.
    void Reset();

    /// Makes the brain think at its next update.
    void Wake() { woken = true; }

    /// Queues the event for the behaviour graph, then pushes it to the item's state graph.
    void SendEvent(cHashedString event);

    /// Pushes "onalarm" to the other items of the type's "alertgrouplink".
    void AlertGroup();

    const Sim::sAIAttributes& GetAIAttributes() const;
    cBehaviourGraphInstanceState& GetBehaviourGraph() const { return *graph; }
    cPathfindingBehaviour& GetPathFollower() const { return *pathFollower; }

    /// The item group that the type's "terrorgrouplink" names for this item.
    std::optional<std::uint32_t> GetTerrorGroup() const;

    /// Decides which of two guards who meet gives way.
    float GetAIPriority() const { return aiPriority; }

    AlertLevel GetAlertLevel() const { return alertLevel; }

    /// Without `force` the level only rises, or calms from Suspicious to Normal.
    void SetAlertLevel(AlertLevel level, bool force);

    // Senses
    sSenses& GetSenses() { return senses; }
    const sSenses& GetSenses() const { return senses; }

    /// Restores both radii and the cones from the item's type.
    void ApplySenseRanges();
    void ApplyVisionCones();

    // The target. While it is lost, its position and edge are the ones last known.
    Sim::cGameItem* GetTarget() const;
    const sTargetRecord& GetTargetRecord() const { return target; }
    void AcquireTarget(std::int32_t itemId);
    void MarkTargetLost();

    /// Forgets the target and says so with "onforgottarget"; `ForgetTarget` does it silently.
    void LoseTarget();
    void ForgetTarget();

    bool IsTargetLost() const;
    bool CanSeeTarget() const;
    Vect2 GetTargetPosition() const;
    Physics::sEdgeRef GetTargetGroundEdge() const;
    float GetDistanceToTarget() const;
    float GetAngleToTarget() const;
    bool IsLastKnownPositionReachable() const;

    // Interests. A new one becomes current, or is dropped, at the next interest update.
    Interest& InsertInterest(const Interest& interest);
    void AddInterest(std::uint32_t priority, cHashedString type, cHashedString sense, Vect2 position,
                     std::int32_t sourceItemId = kNone, std::int32_t stimulusId = kNone);
    void AddInterestAt(std::int32_t sourceItemId, Vect2 position);
    const Interest* GetCurrentInterest() const { return interests.GetCurrent(); }
    void MarkCurrentInterestInvestigated();
    void SetCurrentInterestPriority(std::uint32_t priority);
    bool IsFacingCurrentInterest() const;
    bool CanSeeInterestSource() const;
    float GetAngleToInterest() const;
    float GetInterestElevation() const;

    // The focus is the target, else the current interest.
    bool HasFocus() const { return GetTarget() || GetCurrentInterest(); }
    Vect2 GetFocusPosition() const;
    float GetAngleToFocus() const;

    bool HasLineOfSight(const Sim::cGameItem& other) const;
    bool IsPointVisible(Vect2 point) const;
    bool IsPointInAttackRange(Vect2 point) const;

    /// Drops the waypoint onto the ground first, when it asks for that and has no edge yet.
    void AddPatrolWaypoint(sWaypoint waypoint);
    void ClearPatrolWaypoints() { patrolWaypoints.clear(); }
    const std::vector<sWaypoint>& GetPatrolWaypoints() const { return patrolWaypoints; }

    /// The request lasts until the next think.
    void SetJumpRequest(Vect2 takeOff, Vect2 velocity) { jumpRequest = sJumpRequest{takeOff, velocity}; }
    Vect2 GetJumpTakeOff() const;
    Vect2 GetJumpVelocity() const;

    Sim::cGameItem* GetFollowTarget() const;

    std::int32_t followTargetId = kNone;
    std::int32_t waypointIndex = kNone;        ///< Where the patrol resumes.
    std::vector<Physics::sEdgeRef> avoidEdges; ///< Left out of every path that this brain asks for.

private:
    struct sJumpRequest
    {
        Vect2 takeOff;
        Vect2 velocity;
    };

    struct sReachability
    {
        Physics::sEdgeRef targetEdge;
        Physics::sEdgeRef ownEdge;
        bool reachable = false;
    };

    /// What ran on the last tick, for the debug text.
    struct sActivity
    {
        bool graph = false;
        bool vision = false;
        bool sensors = false;
    };

    float GetAngleTo(Vect2 point) const;
    bool HasReasonToWake() const;
    bool IsAsleep() const;
    bool IsOwnThinkTick() const;
    void Think();
    void UpdateSenseTimers(float dt);
    bool IsPlayerWithin(float range) const;

    void CollectVisionCandidates();
    void UpdateVision(float elapsed);
    bool CanSpot(Sim::cGameItem& candidate) const;
    bool WatchTarget(Sim::cGameItem& item, float elapsed);
    bool WatchLostTarget(Sim::cGameItem& item, float elapsed);
    void SetNewTarget(Sim::cGameItem& item);
    void ReacquireTarget();
    void StartWatching(Sim::cGameItem& item);
    void NoteWhereabouts(const Sim::cGameItem& item);
    void TellTargetItIsSeen(Sim::cGameItem& item);

    void UpdateInterests(float elapsed);
    void AnnounceInterest(bool isNews);
    void ClearInterests();
    void ShowInterestMarker(bool show);

    sValue GetTargetValue(cHashedString key) const;
    sValue GetInterestValue(cHashedString key) const;
    sValue GetFocusValue(cHashedString key) const;
    sValue GetOwnValue(cHashedString key) const;

    AlertLevel alertLevel = AlertLevel::Normal;
    sTargetRecord target;
    sSenses senses;
    cInterestList interests;
    std::int32_t markerEffectId = kNone;
    std::optional<sJumpRequest> jumpRequest;
    float aiPriority = 0.0f;
    float visionTimer = 0.0f;
    float sensorsTimer = 0.0f;
    float thinkTime = 0.0f; ///< Gathered since the last think.
    bool woken = false;
    sActivity activity;
    std::vector<sWaypoint> patrolWaypoints;
    mutable sReachability reachability;
    std::vector<Sim::cGameItem*> visionCandidates;
    std::unique_ptr<cPathfindingBehaviour> pathFollower;
    std::unique_ptr<cBehaviourGraphInstanceState> graph;
    std::unique_ptr<Sim::cLightVolume> coneVolume; ///< Kept only for its storage.
};
} // namespace AI
