#include "sim/ai/spawning/SpawnerComponent.h"

#include "sim/ai/spawning/SpawnerAttributes.h"
#include "sim/core/AttributesManager.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "sim/movement/GrappleComponent.h"
#include "sim/perception/StealthComponent.h"
#include "sim/physics/PhysicsComponent.h"
#include "util/StringUtil.h"

namespace Sim
{
namespace
{
constexpr float kRecallReach = 64.0f;
}

const sSpawnerAttributes& cSpawnerComponent::GetSpawnerAttributes() const
{
    return *GetItem().GetAttributes().spawner;
}

cHashedString cSpawnerComponent::GetSpawnGuy() const
{
    return GetSpawnerAttributes().defaultSpawnGuy.GetId();
}

void cSpawnerComponent::SpawnChildren()
{
    const sSpawnerAttributes& attributes = GetSpawnerAttributes();
    for (auto count = std::ssize(stock) + std::ssize(released); count < attributes.maxSpawnCount; ++count)
        StockChild();
    if (attributes.initialSpawnDelay.time > 0.0f)
        cooldown = attributes.initialSpawnDelay.Draw(GetSimulation().GetRandom());
    GetItem().SendStateGraphEvent("activated"_hash);
}

void cSpawnerComponent::StockChild()
{
    cGameItem* child = GetSimulation().GetRegistry().SpawnItem(GetSpawnGuy());
    if (!child)
        return;

    child->State().spawnerId = GetItem().GetId();
    child->State().spawnPosition = GetItem().GetPosition(); // Its post, should the spawner have no route to give it.
    if (child->GetPhysics())
        child->GetPhysics()->SetParked(true);
    if (const auto& stateGraph = child->GetAttributes().stateGraph)
    {
        child->GoToState(stateGraph->defaultState);
        child->SendStateGraphEvent("onspawn"_hash);
    }
    stock.push_back(child->GetId());
}

cGameItem* cSpawnerComponent::GetNewestStockedChild() const
{
    return stock.empty() ? nullptr : GetSimulation().FindGameItem(stock.back());
}

void cSpawnerComponent::ReleaseChild(const cGameItem* child)
{
    if (!child)
        return;
    lastReleaseTime = GetSimulation().GetTime();
    if (const auto stocked = std::ranges::find(stock, child->GetId()); stocked != stock.end())
        stock.erase(stocked);
    released.push_back(child->GetId());

    const sSpawnerAttributes& attributes = GetSpawnerAttributes();
    cooldown = attributes.spawnCooldown.Draw(GetSimulation().GetRandom());
    if (attributes.recallChildren && recallTimer <= 0.0f)
        recallTimer = attributes.recall.Draw(GetSimulation().GetRandom());
}

void cSpawnerComponent::Update(float dt)
{
    UpdateTimers(dt);

    const cSimulation& simulation = GetSimulation();
    const bool someWentAway = std::erase_if(released, [&](ItemId id) { return !simulation.FindGameItem(id); }) > 0;
    std::size_t dead = 0;
    for (const ItemId id : released)
    {
        cGameItem& child = *simulation.FindGameItem(id);
        if (child.IsDead())
            ++dead;
        else if (GetSpawnerAttributes().recallChildren && recallTimer < 0.0f)
            Recall(child);
    }

    if (dead == released.size() && (someWentAway || dead != deadCount))
        GiveUpHunt();
    deadCount = dead;
}

void cSpawnerComponent::UpdateTimers(float dt)
{
    if (cooldown > 0.0f)
        cooldown -= dt;
    if (recallTimer > 0.0f)
    {
        recallTimer -= dt;
        if (recallTimer < 0.0f)
            GetItem().SendStateGraphEvent("onrecall"_hash);
    }
}

/// Takes hold of a child who has come back, one at a time.
void cSpawnerComponent::Recall(cGameItem& child) const
{
    cGrappleComponent* grapple = GetItem().GetGrapple();
    const bool isNear = child.GetPosition().DistanceSq(GetItem().GetPosition()) < kRecallReach * kRecallReach;
    if (isNear && grapple && !grapple->HasGrapplee())
        grapple->AttachItem(0, &child, false);
}

void cSpawnerComponent::GiveUpHunt()
{
    const cGameItem* target = GetSimulation().FindGameItem(targetId);
    if (target && target->GetStealth())
        target->GetStealth()->NoteAlarmEnded();
    targetId = kNoItem;
    interestSourceId = kNoItem;
    interestPosition = {};
}

bool cSpawnerComponent::QueryBool(cHashedString key, cHashedString argument, bool& out) const
{
    if (key != "spawnbuild"_hash)
        return false;
    const sGameItemAttributes* child = cAttributesManager::Instance().GetById(GetSpawnGuy());
    out = child && child->grapple && child->grapple->buildName == argument;
    return true;
}

bool cSpawnerComponent::GetValue(cHashedString key, sValue& out) const
{
    if (key == "canspawn"_hash)
        out = sValue(enabled);
    else if (key == "numspawned"_hash)
        out = sValue(static_cast<float>(released.size()));
    else if (key == "shouldspawn"_hash)
        out = sValue(!stock.empty() && enabled && cooldown <= 0.0f);
    else if (key == "allchildrendead"_hash)
        out = sValue(AreAllChildrenDead());
    else
        return false;
    return true;
}

bool cSpawnerComponent::SetValue(cHashedString key, const sValue& value)
{
    if (key != "canspawn"_hash || !value.Is(ValueType::Bool))
        return false;
    enabled = value.AsBool();
    return true;
}

void cSpawnerComponent::AppendDebugText(cStringBuilder& text) const
{
    const sSpawnerAttributes& attributes = GetSpawnerAttributes();
    text.Append("Spawner: ").Append(enabled ? "Active" : "Disabled").Append(" ");
    text.Append("Total ").AppendInt(static_cast<int>(released.size()));
    if (attributes.maxSpawnCount > 0)
        text.Append(" / ").AppendInt(attributes.maxSpawnCount);
    if (cooldown > 0.0f)
        text.Append(" Cooldown: ").AppendFloat(cooldown);
    if (attributes.recallChildren)
        text.Append(" Cooldown: ").AppendFloat(recallTimer);
    text.Append("\n");
}
} // namespace Sim
