#pragma once

#include "sim/core/GameItemComponent.h"
#include "sim/movement/AcrobaticNodes.h"
#include "sim/movement/GrappleRope.h"

namespace Sim
{

/// Grabs ledges, ladders, zip lines and swing points, keeps the body on them, and lets go.
/// What the character does meanwhile is up to its state graph.
class cAcrobaticsComponent : public cGameItemComponent
{
public:
    explicit cAcrobaticsComponent(cGameItem& owner);

    const char* GetTypeName() const override { return "acrobatics"; }
    void Update(float dt) override;
    void OnItemDestroyed() override;
    bool QueryBool(cHashedString key, cHashedString tag, bool& out) const override;
    bool GetValue(cHashedString key, sValue& out) const override;
    void AppendDebugText(cStringBuilder& text) const override;
    void SaveState(QuickSave::sItemSnapshot& record) const override;
    void RestoreState(const QuickSave::sItemSnapshot& record) override;

    bool IsShimmying() const { return shimmyId != kNoAcrobaticNode; }
    const sShimmyNode* GetShimmyNode() const;
    /// Up a ladder, or forward along a ledge.
    void SetShimmySpeed(float speed);
    void LetGoOfShimmy();

    bool IsSwinging() const { return swingId != kNoAcrobaticNode; }
    AcrobaticNodeId GetSwingId() const { return swingId; }
    sSwingPoint* GetSwingPoint() const;
    /// The character hangs from a swing point from which nothing dangles.
    bool CanDangle() const;
    void GrabSwingPoint(const sSwingPoint& point);
    void LetGoOfSwingPoint();
    /// From the body's position to the point by which it hangs.
    Vect2 GetSwingGrabOffset() const;

    /// The swing point that the character aims at or is pulled to.
    AcrobaticNodeId GetTargetSwingId() const { return targetSwingId; }
    void SetTargetSwingPoint(AcrobaticNodeId id) { targetSwingId = id; }
    sSwingPoint* GetTargetSwingPoint() const;

    bool IsDangling() const { return dangling; }
    void StartDangle(float length);
    void StopDangle();
    /// Units a second by which the rope shortens.
    void SetDangleSpeed(float speed) { dangleSpeed = speed; }

    cGrappleRope& Rope() { return rope; }

private:
    const sAcrobaticsAttributes& Attributes() const;
    cPhysicsComponent& Physics() const;
    bool IsFreeInAir() const;

    bool CanStartShimmy() const;
    void TryGrabShimmy();
    /// What the character and the node allow, before the geometry is asked.
    bool MayGrabShimmy(const sShimmyNode& node) const;
    bool CanGrabShimmy(const sShimmyNode& node) const;
    bool IsAlongsideLadder(const sShimmyNode& node) const;
    LineSegment GetPathOf(Vect2 bodyPoint) const;
    void GrabShimmy(const sShimmyNode& node);
    void RideSegment(const LineSegment& segment, float toleranceSq);
    void UpdateShimmy(float dt);
    bool CanMoveAlongShimmy() const;
    bool IsAtLadderEnd(bool top) const;
    float GetShimmyAngle() const;
    Vect2 GetShimmyOffset() const;

    bool CanStartSwing() const;
    void TryGrabSwingPoint();
    bool CanGrabSwingPoint(const sSwingPoint& point) const;
    void UpdateSwing(float dt);
    bool HandOverToWall(const sSwingPoint& point);
    void UpdateDangle(const sSwingPoint& point, float dt);
    void TellPointOwner(const sSwingPoint& point, cHashedString event) const;
    float GetAngleToTarget() const;

    AcrobaticNodeId shimmyId = kNoAcrobaticNode;
    float shimmyPosition = 0.0f; ///< 0 at the segment's start, 1 at its end.

    AcrobaticNodeId swingId = kNoAcrobaticNode;
    AcrobaticNodeId targetSwingId = kNoAcrobaticNode;
    bool grabbedRising = false;
    bool dangling = false;
    float dangleDistance = 0.0f;
    float dangleSpeed = 0.0f;

    cGrappleRope rope;
};

} // namespace Sim
