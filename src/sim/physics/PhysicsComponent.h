#pragma once

#include "sim/core/GameItemComponent.h"
#include "sim/core/ItemId.h"
#include "sim/physics/DynamicObject.h"
#include "sim/physics/EdgeRef.h"
#include "sim/physics/MotionController.h"
#include "sim/physics/PhysicsBodyDef.h"
#include "util/HashedString.h"
#include "util/Matrix23.h"
#include "util/Vect2.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Physics
{
class cBrush;
}

namespace Sim
{

class cPathFollowingController;

enum class ContactKind : std::int32_t
{
    Ground = 0,
    Wall = 1,
    Ceiling = 2,
    Air = 3,
    Unknown = 4
};

/// Gives an item a body in the physics world, and tells its state graph what happens to that body.
class cPhysicsComponent final : public cGameItemComponent
{
public:
    explicit cPhysicsComponent(cGameItem& item);
    ~cPhysicsComponent() override;

    const char* GetTypeName() const override { return "physics"; }
    void Start() override;
    void OnItemDestroyed() override;
    void PreUpdate() override;
    void Update(float dt) override;
    void SaveState(QuickSave::sItemSnapshot& record) const override;
    void RestoreState(const QuickSave::sItemSnapshot& record) override;
    bool QueryBool(cHashedString key, cHashedString argument, bool& out) const override;
    bool GetValue(cHashedString key, sValue& out) const override;
    bool SetValue(cHashedString key, const sValue& value) override;

    /// The world moves only the bodies of active items.
    void OnItemActivated();
    void OnItemDeactivated();

    /// There from `Start` for as long as the component is.
    Physics::cDynamicObject& Body() const { return *body; }
    const sPhysicsBodyDef& GetDef() const { return def; }
    Physics::cPhysicsWorld& GetWorld() const { return world; }

    Vect2 GetPosition() const { return body->position; }
    Vect2 GetVelocity() const { return body->velocity; }
    float GetRadius() const { return def.radius; }
    /// Fixed by its type, and not moved by a controller either.
    bool IsFixed() const { return def.fixed && !controller; }
    /// With `sweep`, stops a radius short of the first edge on the way.
    void SetPosition(Vect2 point, bool sweep);
    /// Stands the body on the ground below the point, or just above it.
    void DropToGround(Vect2 point);
    /// Despite the name this is a force, spent by the body's next update.
    void AddVelocity(Vect2 force) { body->force += force; }
    void ScaleVelocity(float factor);
    /// A force applied every tick, mirrored when the item faces left.
    void SetThrust(Vect2 force) { thrust = force; }
    void SetGravityScale(float scale);
    float GetGravityScale() const { return gravityScale; }
    void SetIgnoreGravity(bool ignore);
    /// Takes effect at the next tick, as do the stairs requests.
    void SetIgnoreCollision(bool ignore) { ignoreCollision = ignore; }
    bool IgnoresCollision() const { return ignoreCollision; }
    void SetStairsUp(bool wanted) { stairsUp = wanted; }
    void SetStairsDown(bool wanted) { stairsDown = wanted; }
    bool WantsStairsUp() const { return stairsUp; }
    bool WantsStairsDown() const { return stairsDown; }
    /// A parked body, such as a spawner's stock, neither moves nor collides.
    void SetParked(bool parked) { body->dormant = parked; }
    bool IsParked() const { return body->dormant; }
    /// Holds the body `range` to the side of another item; null lets go.
    void SetTether(const cGameItem* other, float range);
    /// Lets go without touching the other item's tether.
    void DropOwnTether() { tetherId = kNoItem; }
    /// Copies what the item's type and state ask for into the body.
    void SyncBodyFlags();

    bool IsFacingRight() const { return body->facingRight; }
    void SetFacingRight(bool right);
    bool IsFacingPoint(Vect2 point) const;
    /// True when it faced the point already, else whether it faced right before turning.
    bool FacePoint(Vect2 point);
    /// A world angle as the item sees it: mirrored when it faces left.
    float ToFacingAngle(float angle) const;
    const Matrix23& GetTransform() const;
    const Matrix23& GetPreviousTransform() const { return previousTransform; }
    float GetLeanAngle() const { return leanAngle; }
    /// Leans toward the ground.
    void UpdateAngle(float dt);
    float GetLastDt() const { return lastDt; }

    /// As of the last update or placement; it stands still while contact events are suppressed.
    ContactKind GetContactKind() const { return contactKind; }
    /// From the body's support at this moment.
    ContactKind FindContactKind() const;
    /// The last update changed the contact kind and raised its event.
    bool HasContactChanged() const { return contactChanged; }
    /// Set by whatever carries the body. Letting go makes the next update report the contact kind.
    void SuppressContactEvents(bool suppress);
    bool AreContactEventsSuppressed() const { return suppressContactEvents; }

    bool IsSupported() const { return body->supported; }
    /// Not valid in the air.
    Physics::sEdgeRef GetGroundEdge() const { return body->supported ? body->support.edge : Physics::sEdgeRef{}; }
    /// In the air, the edge that last supported the body.
    Physics::sEdgeRef GetSupportEdge() const { return (body->supported ? body->support : body->lastSupport).edge; }
    Vect2 GetGroundContactPoint() const { return body->supported ? body->support.point : body->position; }
    Vect2 GetGroundNormal() const { return body->supported ? body->support.normal : Vect2{0.0f, 1.0f}; }
    /// The ground contact point on the support edge.
    Physics::sSurfacePoint GetSurfacePoint() const { return {GetGroundContactPoint(), GetSupportEdge()}; }
    bool HasEdgeTag(cHashedString tag) const;
    bool IsOnOneWayPlatform() const;
    bool IsStandingOnStairs() const;
    bool IsInsideLevelBounds() const;
    /// Positive when the ground rises ahead.
    float GetSupportAngle() const;
    /// How far the ground, or a climbable ceiling, goes on within the level. None in the air.
    std::optional<float> GetDistanceToEdge(bool back, bool pathingOnly = false) const;
    /// How far the wall goes on upward.
    float GetWallRunDistanceA() const;
    /// How far the wall goes on downward.
    float GetWallRunDistanceB() const;
    /// By walking, over steps too.
    bool IsEdgeReachable(const Physics::sSurfacePoint& target) const;
    /// Without leaving the kind of surface that the body is on.
    bool IsEdgeReachableWithin(const Physics::sSurfacePoint& target) const;
    /// Whether the other body can walk to this one.
    bool IsSurfaceConnectedTo(const cPhysicsComponent& other) const;
    bool RayCastDown(Vect2 from, Physics::sSurfacePoint& hit) const;
    bool BodiesOverlap(const cGameItem& other) const;
    float GetHeight() const;
    /// Where the item sees and aims from.
    Vect2 GetSensePoint() const;
    Vect2 GetPredictedPosition(float secondsAhead) const;

    /// Walks, within `time`, to `distance` from the target along the ground.
    void StartMoveToItem(const cGameItem& target, float distance, float time, bool onlyWhileTooClose);
    void StartMoveToPoint(Vect2 point, float distance, float time, bool onlyWhileTooClose);
    void StopMove() { move.active = false; }
    bool IsMoveActive() const { return move.active; }

    /// Null only removes the present one.
    void SetMotionController(std::unique_ptr<cMotionController> next);
    cMotionController* GetMotionController() const { return controller.get(); }
    /// The motion controller, when it is of that kind.
    cPathFollowingController* GetPathFollower() const;

    /// The brush that follows the collision regions of the item's animation, or null.
    Physics::cBrush* GetDynamicBrush() const;
    void UpdateDynamicBrush();
    /// Makes a named geometry follow the body, or a symbol of the item's animation.
    void SetAttachedBrush(cHashedString geometry, cHashedString symbol);
    void ClearAttachedBrush();
    std::int32_t GetAttachedBrushId() const { return attachedBrushId; }

private:
    struct sTimedMove
    {
        bool active = false;
        bool onlyWhileTooClose = false;
        float distance = 0.0f;
        float timeLeft = 0.0f;
        ItemId targetId = kNoItem;
        Vect2 targetPoint;
    };

    Vect2 OwnGravity() const;
    void SyncTether();
    void UpdateMotionController(float dt);
    void ReportContactKind(ContactKind kind);
    void ReportCollisions();
    void CheckFallOut();
    void TakeLayerFromGround();
    void LogIfFarAway() const;
    void UpdateTransform() const;
    float TurnToVelocity(float angle) const;
    void UpdateMoveTo(float dt);
    bool StepMoveTo(float dt);
    bool IsPushing() const;
    void PushNearbyCharacters();
    void PushCharacter(cGameItem& other);
    void CreateDynamicBrush(cHashedString symbol);
    void RemoveDynamicBrush();
    void AdoptBrush(Physics::cBrush& brush, cHashedString symbol);
    const Physics::sGeoEdge* FindGroundEdge() const;
    float MeasureWallRun(bool upward) const;
    bool IsSupportingCharacter() const;
    const Physics::cTrajectory& PredictFlight() const;
    bool GetContactValue(cHashedString key, sValue& out) const;
    bool GetMotionValue(cHashedString key, sValue& out) const;

    const sPhysicsBodyDef& def;
    Physics::cPhysicsWorld& world;
    Physics::cDynamicObject* body = nullptr;
    /// The body once it has left the world: the item's other components may still ask where it was.
    std::unique_ptr<Physics::cDynamicObject> retiredBody;

    ContactKind contactKind = ContactKind::Unknown;
    bool contactChanged = false;
    bool suppressContactEvents = false;
    bool forceContactEvent = false;
    bool wasSqueezed = false;
    bool ignoreCollision;
    bool stairsUp = false;
    bool stairsDown = false;
    float lastDt = 0.0f;
    float leanAngle = 0.0f;
    float gravityScale = 1.0f;
    Vect2 thrust;

    mutable Matrix23 transform;
    mutable bool transformDirty = true;
    Matrix23 previousTransform{{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}};

    std::shared_ptr<cMotionController> controller; ///< Shared only with the update that is running it.
    sTimedMove move;
    ItemId tetherId = kNoItem;
    float tetherRange = 0.0f;

    std::int32_t dynamicBrushId = Physics::kNoEntity;
    std::int32_t attachedBrushId = Physics::kNoEntity;
    std::int32_t reusableBrushId = Physics::kNoEntity; ///< The last attached brush.
    cHashedString reusableGeometry;
};

} // namespace Sim
