#include "support/sim/CombatScene.h"

#include "sim/combat/ActionRegionDef.h"
#include "sim/combat/AreaEffectDef.h"
#include "sim/combat/AreaEffectManager.h"
#include "sim/combat/CombatManager.h"
#include "sim/combat/ShotDef.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/SimEventManager.h"
#include "sim/physics/PhysicsComponent.h"

#include <string>

namespace
{

constexpr std::string_view kFighters = R"(
floor{ y = 0 }
canim{ name = "fighter", source = [[
    sprite{ name = "body", box = { -20, -16, 20, 84 } }
    rig{
        joints = { { name = "body" }, { name = "shoulder", at = { 0, 50 } }, { name = "gun", at = { 30, 50 } },
                   { name = "sight", at = { 30, 60 } }, { name = "hold", at = { 40, 0 }, material = 2 } },
        labels = {
            { name = "idle", frames = 30, keys = { {} } },
            { name = "punch", frames = 30, keys = { {} }, meta = {
                { at = 0.1, till = 0.3, tags = { "fist" }, hit = { { key = 0, { 0, 0 }, { 100, 0 }, { 100, 60 } } } } } },
        },
    }
]] }

local states = { { name = "idle", anim = "idle" }, { name = "punch", anim = "punch" } }
for tag in ("blocking blockingback blockingshot dodge grapple instantkill no_reactions"):gmatch("%S+") do
    states[#states + 1] = { name = tag, anim = "idle", tags = tag }
end
states[#states + 1] = { name = "superblocking", anim = "idle", tags = "blocking superblocking" }
states[#states + 1] = { name = "shielding", anim = "idle", tags = "blocking grapple" }
state_graph{ name = "fighter", States = states }

local function merge(into, from)
    for key, value in pairs(from) do
        into[key] = type(into[key]) == "table" and type(value) == "table" and merge(into[key], value) or value
    end
    return into
end
function fighter_type(t)
    item_type(merge({
        type = "ai", viz = { sources = { "fighter" } }, physics = { radius = 16 }, stategraph = { statefile = "fighter" },
        combat = { maxhealth = 100, consumeshot = true, canbeaimtagged = true, blockingtags = { "blocking" } },
    }, t))
end
fighter_type{ name = "fighter" }
function fighter(t) item{ name = t[1], type = t.type or "fighter", at = { t[2], 16 }, facing = t.facing } end
)";

template <class Definition>
Definition Read(std::string_view defaults, std::string_view fields)
{
    Definition definition;
    definition.Load(LuaObject::Evaluate("{" + std::string(defaults) + std::string(fields) + "}"));
    return definition;
}

} // namespace

CombatScene::CombatScene(std::string_view source, const sTestLevelOptions& options)
    : TestLevel(std::string(kFighters) + std::string(source), options)
{
    if (Sim::cGameItem* hero = FindItem("hero"))
        hero->State().team = Sim::Team::Player;
    constexpr int kTicksToLand = 3;
    Step(kTicksToLand);
    ClearEvents();
}

void CombatScene::Move(std::string_view name, Vect2 position) const
{
    Item(name).GetPhysics()->SetPosition(position, false);
}

void CombatScene::Retire(std::string_view name) const
{
    Simulation().GetRegistry().RetireItem(Item(name).GetId());
}

void CombatScene::Attack(std::string_view attacker, std::string_view fields) const
{
    Combat(attacker).AddPendingRegion(
        Read<Sim::sActionRegionDef>("onlyhitdeadpeople = false, ignoremeta = true, size = { 300, 50 },", fields));
}

void CombatScene::Shoot(std::string_view shooter, std::string_view fields) const
{
    Simulation().GetCombatManager()->AddShot(
        std::make_shared<Sim::sShotDef>(Read<Sim::sShotDef>("basewidth = 4, spread = 0,", fields)),
        Item(shooter).GetId(), {Position(shooter).x, 50.0f}, {1.0f, 0.0f});
}

void CombatScene::AddAreaEffect(std::string_view fields, std::string_view tracedItem) const
{
    auto effect = Read<Sim::sAreaEffectDef>("applytomob = true,", fields);
    effect.tracing = !tracedItem.empty();
    if (effect.tracing)
        effect.followedId = Item(tracedItem).GetId();
    Simulation().GetAreaEffectManager()->AddEffect(effect);
}

void CombatScene::StopRecording()
{
    static SimExternalInterface blindPresentation;
    Simulation().SetItemEventObserver({});
    Simulation().GetEvents().RemoveListener(static_cast<TestLevel*>(this));
    Simulation().SetExternalInterface(&blindPresentation);
}

std::vector<RecordingInterface::sEffect> CombatScene::Effects(cHashedString effect)
{
    std::vector<RecordingInterface::sEffect> running = External().effects;
    std::erase_if(running,
                  [&](const RecordingInterface::sEffect& one) { return !one.alive || one.params.effect != effect; });
    return running;
}
