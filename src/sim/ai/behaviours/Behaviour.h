#pragma once

#include "sim/ai/CharacterView.h"
#include "sim/ai/behaviours/PathfindingBehaviour.h"
#include "sim/core/SimTime.h"

#include <cstdint>
#include <optional>

class cParamTable;
class cStringBuilder;
class cTagSet;

namespace AI
{
enum class MoveStatus : std::int32_t
{
    Idle = 0,
    Moving = 2,
    Arrived = 3,
    AtLedge = 4
};

/// What a character does while its behaviour graph is in a state. A behaviour steers by adding tags for the state
/// graph to act on, reports progress with events, and never ends by itself.
class cBehaviour : protected cCharacterView
{
public:
    explicit cBehaviour(Sim::cGameItem& item) : cCharacterView(item) {}
    virtual ~cBehaviour() = default;

    virtual void Describe(cStringBuilder& text) const;
    virtual const char* GetName() const = 0;

    /// The graph entered a state of this type from one of another type. Follows `Begin`.
    virtual void Start(const cParamTable& /*params*/) {}

    /// True asks the brain to run the graph on every tick, besides its thinks.
    virtual bool UpdatesEveryTick() const { return false; }

    /// Forgets all progress; called when the behaviour is entered and when it is left.
    void Begin();

    /// Runs one step with the time since the last one.
    void Update(const cParamTable& params, cTagSet& tags);

protected:
    virtual void Reset() {}
    virtual void DoUpdate(float /*dt*/, const cParamTable& /*params*/, cTagSet& /*tags*/) {}

    /// Takes a literal.
    void SetThoughts(const char* text) { thoughts = text; }

    /// Steers toward the target, along a path if allowed and needed. Sets both statuses.
    void MoveTo(float arriveDistance, cTagSet& tags, bool usePathfinder, Physics::sSurfacePoint target);
    float GetApproachDistance(const cParamTable& params) const;

    /// Halts or steps back for a guard just ahead. True when it did.
    bool GiveWayToOtherGuard(cTagSet& tags);

    /// Turns the aim toward a point at "aimspeed". Sets the move status.
    void AimAt(float dt, const cParamTable& params, cTagSet& tags, Vect2 target);

    /// Draws another point from the level's point group that has a point within the radius.
    std::optional<Physics::sSurfacePoint> PickRandomPointNear(float radius);

    /// Parameters: whether to go on to a random linked point after the first arrival, and from how far.
    static constexpr cHashedString kExtendParam{0xD4FD930E};
    static constexpr cHashedString kExtendRadiusParam{0x622E60A4};

    MoveStatus moveStatus = MoveStatus::Idle;
    PathStatus pathStatus = PathStatus::None;

private:
    Physics::sEdgeRef FindGoalEdge(Physics::sSurfacePoint target) const;
    bool IsPathEndInReach(float arriveDistance, Vect2 target) const;
    MoveStatus Approach(float arriveDistance, cTagSet& tags, Physics::sSurfacePoint target);
    bool IsLedgeWithin(float distance);
    void StepToward(Vect2 target, float distance, cTagSet& tags);
    const Sim::cGameItem* FindGuardAhead() const;
    bool IsInSingleFileWith(const Sim::cGameItem& other) const;

    const char* thoughts = "";
    float timeInBehaviour = 0.0f;
    Sim::sSimTime lastUpdate;
    Vect2 approachTarget;
    bool approachTargetChanged = true;
    float ledgeDistance = 0.0f;
};

/// The behaviour of a state that names none.
class cNullBehaviour final : public cBehaviour
{
public:
    using cBehaviour::cBehaviour;
    const char* GetName() const override { return "NULL"; }
};
} // namespace AI
