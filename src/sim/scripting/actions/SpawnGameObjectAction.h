#pragma once

#include "sim/core/GameItemState.h"
#include "sim/core/ResourceHandle.h"
#include "sim/core/SpawnRecord.h"
#include "sim/scripting/KeyShapes.h"
#include "sim/scripting/SimAction.h"

#include <optional>
#include <string>

namespace Sim
{

/// "spawngameobject": puts an item into the level, or has a character throw one, or lets a guard out of a spawner.
class SpawnGameObjectAction final : public HasUsedActionsAction
{
public:
    /// Its own keys; those of its spawn record follow.
    static constexpr sKeyDecl kOwnKeys[] = {
        {"name", KeyKind::ItemType, KeyNeed::Required},
        {"usespawnerdude", KeyKind::Flag},
        {"bodypart", KeyKind::Name},
        {"skipbone", KeyKind::Number},
        {"aimattarget", KeyKind::Flag},
        {"aimwithtrajectory", KeyKind::Flag},
        {"facing", KeyKind::Number},
        {"layer", KeyKind::Number},
        {"depth", KeyKind::Number},
        {"sublayer", KeyKind::Number},
        {"Tags", KeyKind::Names},
        {"voice", KeyKind::Name},
        {"speed", KeyKind::Number},
        {"angle", KeyKind::Number},
        {"rotation", KeyKind::Number},
        {"speednoise", KeyKind::Number},
        {"anglenoise", KeyKind::Number},
        {"ignoreparent", KeyKind::Flag},
        {"injectvelocity", KeyKind::Flag},
        {"spawngrappled", KeyKind::Flag},
        {"enablestencil", KeyKind::Flag},
        {"grappleslot", KeyKind::Number},
        {"SpawnActions", KeyKind::Actions},
        {"DeathActions", KeyKind::Actions},
        {"UsedActions", KeyKind::Actions},
    };
    static constexpr auto kKeys = JoinKeys(kOwnKeys, kSpawnRecordKeys);

    void Load(ActionKeys& keys) override;
    void Do(const Context& context) const override;

    const ActionList& GetDeathActions() const override { return deathActions; }
    const ActionList& GetUsedActions() const override { return usedActions; }

private:
    enum class Facing : std::uint32_t
    {
        Right = 0,
        Left = 1,
        TowardPlayer = 2,
    };

    void LoadPlacement(ActionKeys& keys);
    void LoadLaunch(ActionKeys& keys);

    Vect2 FindPosition(const cGameItem* parent) const;
    void Place(cGameItem& item, const cGameItem* parent, Vect2 position) const;
    bool ShouldFaceRight(const cGameItem& item, const cGameItem* parent, Vect2 position) const;
    void SetRelations(cGameItem& item, const cGameItem* parent) const;
    std::optional<float> Aim(cGameItem& item, const cGameItem* parent) const;
    void Launch(cGameItem& item, const cGameItem* parent) const;
    void ChooseVoice(cGameItem& item) const;
    void StartStateGraph(cGameItem& item) const;
    void InstructBrain(cGameItem& item, const cGameItem* parent) const;
    void ArmTriggers(cGameItem& item) const;

    cResourceHandle type;
    bool useSpawnerDude = false;
    sSpawnRecord record;
    cTagSet tags;
    std::string voice;

    bool ignoreParent = true;
    cHashedString bodyPart;
    std::uint32_t skipBone = 0;
    Facing facing = Facing::Right;
    float rotation = 0.0f;
    DrawLayer layer = DrawLayer::Middle;
    std::int32_t depth = 0;
    bool enableStencil = true;
    bool spawnGrappled = false;
    std::uint32_t grappleSlot = 0;

    float speed = 0.0f;
    float angle = 0.0f;
    float speedNoise = 0.0f;
    float angleNoise = 0.0f;
    bool aimAtTarget = false;
    bool aimWithTrajectory = false;
    bool injectVelocity = false;

    ActionList spawnActions;
    ActionList deathActions;
    ActionList usedActions;
};

} // namespace Sim
