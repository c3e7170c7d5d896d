#include "sim/combat/CombatAttributes.h"
#include "sim/combat/CombatComponent.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/movement/GrappleComponent.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/physics/PhysicsConstants.h"
#include "sim/scripting/actions/ActionKit.h"
#include "sim/scripting/actions/ItemSearch.h"
#include "sim/stategraph/CharacterControlValues.h"
#include "util/Ballistics.h"
#include "util/Math.h"

#include <cmath>

namespace Sim
{
namespace
{

constexpr float kLeapReach = 640.0f;

/// Centred for an item without controls.
sStickValue StickOf(const cGameItem& item)
{
    return item.GetControls() ? item.GetControls()->GetStick(Stick::Left) : sStickValue{};
}

bool IsOpposingCharacter(const cGameItem& item, const cGameItem& other)
{
    return other.IsCharacter() && other.State().team != item.State().team;
}

/// Vaults over a character, to land `offset` beyond it.
struct JumpToCharacterAction final : BodyAction
{
    enum class Character
    {
        Nearest = 0,
        MeleeTarget = 1,
    };

    static constexpr sKeyDecl kKeys[] = {{"offset", KeyKind::Number},
                                         {"speed", KeyKind::Number},
                                         {"gravitymodifier", KeyKind::Number},
                                         {"character", KeyKind::Number}};

    float offset = 0.0f;
    float speed = 0.0f;
    float gravityModifier = 1.0f;
    Character character = Character::Nearest;

    void Load(ActionKeys& keys) override
    {
        keys.Read("offset", offset);
        keys.Read("speed", speed);
        keys.Read("gravitymodifier", gravityModifier);
        keys.Read("character", character);
    }

    void DoTo(cPhysicsComponent& physics, const Context&) const override
    {
        const cGameItem& jumper = physics.GetItem();
        if (character == Character::Nearest)
            Jump(physics, FindNearestOnChosenSide(jumper));
        else if (character == Character::MeleeTarget)
            Jump(physics, FindMeleeTarget(jumper));
    }

    void Jump(cPhysicsComponent& physics, const cGameItem* target) const
    {
        const Vect2 start = physics.GetPosition();
        Vect2 landing = target ? target->GetPosition() : start;
        if (target)
            landing.x += start.x < landing.x ? offset : -offset;

        const float gravity = physics.GetDef().gravityMultiplier * Physics::kGravity * gravityModifier;
        Vect2 velocity{0.0f, speed};
        const bool reaches = Ballistics::SolveLaunchVelocity(speed, start, landing, gravity, velocity);
        physics.Body().AddMove(velocity);
        if (cCombatComponent* combat = physics.GetItem().GetCombat(); combat && reaches)
            combat->SetPreferredTargetId(target ? target->GetId() : kNoItem);
    }

    static const cGameItem* FindMeleeTarget(const cGameItem& jumper)
    {
        const cCombatComponent* combat = jumper.GetCombat();
        return combat ? jumper.GetSimulation().FindGameItem(combat->GetMeleeTargetId()) : nullptr;
    }

    static const cGameItem* FindNearestOnChosenSide(const cGameItem& jumper)
    {
        constexpr float kBackwardAngle = Math::Radians(135.0f);
        const sStickValue stick = StickOf(jumper);
        const bool ahead = stick.level == 0 || std::abs(stick.angle) <= kBackwardAngle;

        const cGameItem* nearest = nullptr;
        float nearestSq = 0.0f;
        ForEachItemAround(jumper, kLeapReach, [&](const cGameItem& item) {
            const float distanceSq = jumper.GetPosition().DistanceSq(item.GetPosition());
            if (item.GetBrain() && IsOpposingCharacter(jumper, item) &&
                jumper.GetPhysics()->IsFacingPoint(item.GetPosition()) == ahead && (!nearest || distanceSq < nearestSq))
            {
                nearest = &item;
                nearestSq = distanceSq;
            }
        });
        return nearest;
    }
};

/// Dives at the prey that lies most nearly where the stick points.
struct cPounceAction final : BodyAction
{
    static constexpr sKeyDecl kKeys[] = {
        {"speed", KeyKind::Number}, {"minangle", KeyKind::Number}, {"maxangle", KeyKind::Number}};

    float speed = 0.0f;
    float minAngle = 0.0f;
    float maxAngle = 0.0f;

    void Load(ActionKeys& keys) override
    {
        keys.Read("speed", speed);
        keys.Read("minangle", minAngle);
        keys.Read("maxangle", maxAngle);
    }

    void DoTo(cPhysicsComponent& physics, const Context&) const override
    {
        const cGameItem& hunter = physics.GetItem();
        const cGameItem* prey = FindPrey(hunter);
        const float wanted = prey ? ElevationOf(*prey, hunter.GetPosition()) : StickOf(hunter).angle;
        // Not `std::clamp`: data may give the limits the wrong way round.
        const float angle = wanted < minAngle ? minAngle : std::min(wanted, maxAngle);
        physics.Body().velocity = hunter.Forward(Vect2::FromAngle(angle) * speed);
    }

    static float ElevationOf(const cGameItem& prey, Vect2 from)
    {
        const Vect2 way = prey.GetTransform().TransformPoint(prey.GetAttributes().combat->landingTarget) - from;
        return Vect2{std::abs(way.x), way.y}.Angle();
    }

    static Vect2 AimOf(const cGameItem& hunter)
    {
        constexpr float kRestingAngle = Math::Radians(-45.0f);
        if (!hunter.GetControls())
            return hunter.GetTransform().TransformVector({1.0f, 0.0f});
        const sStickValue stick = StickOf(hunter);
        return hunter.Forward(Vect2::FromAngle(stick.level > 0 ? stick.angle : kRestingAngle));
    }

    static bool IsPrey(const cGameItem& hunter, const cGameItem& item)
    {
        const sGameItemAttributes& type = item.GetAttributes();
        return IsOpposingCharacter(hunter, item) && !item.IsDead() && type.combat && type.grapple &&
               type.grapple->canBeGrappled && hunter.GetPhysics()->IsFacingPoint(item.GetPosition()) &&
               IsWithin(hunter, kLeapReach, item.GetPosition());
    }

    static const cGameItem* FindPrey(const cGameItem& hunter)
    {
        constexpr float kSearchReach = 1000.0f;
        const Vect2 aim = AimOf(hunter);
        const cGameItem* best = nullptr;
        float bestScore = 0.0f;
        ForEachItemAround(hunter, kSearchReach, [&](const cGameItem& item) {
            if (!IsPrey(hunter, item))
                return;
            const float score = aim.Dot((item.GetPosition() - hunter.GetPosition()).Normalized());
            if (!best || score > bestScore)
            {
                best = &item;
                bestScore = score;
            }
        });
        return best;
    }
};

} // namespace

void RegisterLeapActions(SimActionFactory& factory)
{
    factory.Add<JumpToCharacterAction>("jumptocharacter");
    factory.Add<cPounceAction>("pounce");
}

} // namespace Sim
