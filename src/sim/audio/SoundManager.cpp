#include "sim/audio/SoundManager.h"

#include "sim/ai/SoundPathfinder.h"
#include "sim/combat/CombatQueries.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/Simulation.h"
#include "sim/core/SnapshotBlock.h"
#include "sim/game/FogOfWarComponent.h"
#include "sim/output/ReplayPacket.h"
#include "sim/physics/GeoQuery.h"
#include "sim/physics/PhysicsBodyDef.h"
#include "sim/stategraph/StateGraphInstanceState.h"
#include "util/Serializer.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Sim
{
namespace
{

constexpr float kAmbienceRefreshDistance = 64.0f;
constexpr float kDefaultPeriod = 1.0f;
constexpr float kShortestPeriod = 1.0f / 30.0f;
/// A bone's sound stays this far off the wall that it points at, so that the wall does not hide it.
constexpr float kWallClearance = 6.4f;

/// What a quick save keeps of the sound.
struct sSavedSound
{
    void Serialize(cSerializer& serializer)
    {
        serializer.Serialize("music", music);
        serializer.Serialize("ambientRegions", ambientRegions);
        serializer.Serialize("soundRegions", soundRegions);
        serializer.Serialize("defaultAmbience", defaultAmbience);
    }

    sSoundManagerState music;
    std::vector<sAmbientRegion> ambientRegions;
    std::vector<sSoundRegion> soundRegions;
    sAmbientRegion defaultAmbience; ///< The action that set it does not run again after a restore.
};

float GetSoundRange(const cGameItem& item)
{
    return item.GetPhysicsAttributes() ? item.GetPhysicsAttributes()->maxSoundDistance : 0.0f;
}

/// The end of a bone's line of sight. The body stands in for a bone that is not showing.
Vect2 FindPointedAt(const cGameItem& item, cHashedString bone, float range)
{
    Matrix23 transform;
    if (!item.GetStateGraph() || !item.GetStateGraph()->GetSymbolTransform(bone, 0, sBoneRef::kAnySlot, transform))
        transform = item.GetTransform();
    const Vect2 origin = transform.GetTranslation();
    const Vect2 axis = transform.TransformVector({1.0f, 0.0f});

    Physics::sGeoQuery walls;
    walls.CollectAll(item.GetSimulation(), false, false);
    Physics::sGeoQueryHit hit;
    const Vect2 end = origin + axis * range;
    return walls.SegmentCast(origin, end, hit) ? hit.point - axis * kWallClearance : end;
}

} // namespace

sAudibility SoundManager::ComputeAudibility(Vect2 point, float range) const
{
    const cSimulation& simulation = GetSimulation();
    const cGameItem* listener = simulation.GetPlayerItem();
    if (!listener || !listener->GetAttributes().sound)
        return {{point}};

    const sSoundAttributes& hearing = *listener->GetAttributes().sound;
    const Vect2 ear = listener->GetFogOfWar() ? listener->GetFogOfWar()->GetListenPoint() : listener->GetPosition();
    const auto filterFor = [&](float way) {
        return way * hearing.filterFmodRange / std::max(hearing.filterDistance, 1.0f);
    };

    float way = ear.Distance(point);
    const float distance = way * hearing.volumeFmodRange / std::max(hearing.volumeDistance, 1.0f);
    if (range > 0.0f && range <= distance)
        return {{point, hearing.filterFmodRange + 1.0f, hearing.volumeFmodRange + 1.0f}, false};
    if (filterFor(way) >= hearing.filterFmodRange || distance >= hearing.volumeFmodRange)
        return {{point, filterFor(way), distance}, false};

    // Behind a wall, a sound is muffled by the length of its way round.
    const int nodeBudget = int(std::min<std::uint32_t>(hearing.maxPathfindNodes, INT_MAX));
    AI::cSoundPathfinder* paths = simulation.GetSoundPathfinder();
    if (Combat::Cast(simulation, point, ear, Physics::kEdgeOneWay) &&
        !(paths && paths->IsAudible(point, ear, hearing.filterDistance, nodeBudget, true, &way)))
        return {{point, hearing.filterFmodRange, distance}, false};
    return {{point, filterFor(way), distance}, filterFor(way) < hearing.filterFmodRange};
}

sAudibility SoundManager::ComputeAudibility(const cGameItem& source) const
{
    return ComputeAudibility(source.GetPosition(), GetSoundRange(source));
}

void SoundManager::AddLoop(ItemId itemId, cHashedString bone, float losRange)
{
    sEmitter& emitter = emitters[itemId];
    ++emitter.loopCount;
    // The new loop plays even if the others are paused, so the next evaluation must speak up either way.
    if (emitter.audible == false)
        emitter.audible.reset();
    if (bone)
    {
        emitter.bone = bone;
        emitter.losRange = losRange;
    }
}

void SoundManager::RemoveLoop(ItemId itemId)
{
    if (const auto found = emitters.find(itemId); found != emitters.end() && --found->second.loopCount < 1)
        emitters.erase(found);
}

void SoundManager::EvaluateEmitterNow(ItemId itemId)
{
    const auto found = emitters.find(itemId);
    const cGameItem* item = GetSimulation().FindGameItem(itemId);
    if (found == emitters.end() || !item || !GetSimulation().GetPlayerItem())
        return;
    EvaluateEmitter(*item, found->second);
}

void SoundManager::EvaluateEmitter(const cGameItem& item, sEmitter& emitter) const
{
    auto [placement, audible] = ComputeAudibility(item);
    emitter.body = placement;
    if (emitter.bone)
    {
        const sAudibility pointedAt =
            ComputeAudibility(FindPointedAt(item, emitter.bone, emitter.losRange), GetSoundRange(item));
        emitter.symbol = pointedAt.placement;
        audible |= pointedAt.audible;
    }
    if (std::exchange(emitter.audible, audible) != audible)
        Raise(audible ? SoundCommand::ResumeItemSounds : SoundCommand::PauseItemSounds, item.GetId());
}

void SoundManager::Update(float dt)
{
    timer += dt;
    const cGameItem* listener = GetSimulation().GetPlayerItem();
    if (!listener)
        return;

    const Vect2 point = Combat::GetViewPointOr(*listener, listener->GetPosition());
    if (point.DistanceSq(ambiencePoint) > kAmbienceRefreshDistance * kAmbienceRefreshDistance)
        RefreshAmbience(point);
    UpdateLoops(point);
    EvaluateEmitterBatch();
    if (timer < period)
        return;

    if (conversation.active)
        UpdateConversation(timer);
    UpdateNarration();
    StartPeriod(*listener, dt);
}

void SoundManager::EvaluateEmitterBatch()
{
    if (emitterCursor >= emitters.size())
        return;
    const std::size_t end = emitterCursor + emitterBatchSize;
    auto entry = std::next(emitters.begin(), std::ptrdiff_t(emitterCursor));
    while (entry != emitters.end() && emitterCursor < end)
    {
        if (const cGameItem* item = GetSimulation().FindGameItem(entry->first))
        {
            EvaluateEmitter(*item, entry++->second);
            ++emitterCursor;
            continue;
        }
        // For no item at all, the event would end every loop and keyed sound of the level.
        if (entry->first != kNoItem)
            Raise(SoundCommand::StopAllLoopingSounds, entry->first);
        entry = emitters.erase(entry);
    }
}

void SoundManager::StartPeriod(const cGameItem& listener, float dt)
{
    const std::optional<sSoundAttributes>& hearing = listener.GetAttributes().sound;
    const bool hasOwnPeriod = hearing && hearing->loopingSoundUpdate > 0.0f;
    period = hasOwnPeriod ? std::max(hearing->loopingSoundUpdate, kShortestPeriod) : kDefaultPeriod;
    timer = 0.0f;
    emitterCursor = 0;
    emitterBatchSize = std::size_t(std::max(1.0f, std::ceil(dt * float(emitters.size()) / period)));
}

void SoundManager::AddRenderPackets(Replay::sReplayPacket& frame, const sViewRect&)
{
    Replay::sSoundFrameData& sound = frame.sound;
    for (const auto& [itemId, emitter] : emitters)
        if (emitter.audible == true)
            sound.emitters.push_back({itemId, emitter.body, emitter.symbol});
    sound.hasSpeech = conversation.active;
    sound.speech = conversation.placement;
    sound.narrationIsPositional = narration.has_value();
    sound.narration = narration.value_or(Replay::sSoundPlacement());
}

void SoundManager::SaveState(QuickSave::sSnapshot& snapshot) const
{
    snapshot.sound = QuickSave::WriteBlock("sound", sSavedSound{music, ambientRegions, soundRegions, defaultAmbience});
}

void SoundManager::RestoreState(const QuickSave::sSnapshot& snapshot)
{
    sSavedSound saved;
    if (!QuickSave::ReadBlock(snapshot.sound, "sound", saved, "sound"))
        return;
    music = std::move(saved.music);
    ambientRegions = std::move(saved.ambientRegions);
    soundRegions = std::move(saved.soundRegions);
    defaultAmbience = std::move(saved.defaultAmbience);
    loopPoint.reset();
    ReissueMusic();
}

void SoundManager::Raise(SoundCommand command, ItemId itemId, const std::string& name) const
{
    cSoundEvent event;
    event.command = command;
    event.itemId = itemId;
    event.name = name;
    GetSimulation().SendExternalEvent(event);
}

} // namespace Sim
