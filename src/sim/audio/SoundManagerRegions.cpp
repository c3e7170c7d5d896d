#include "sim/audio/SoundManager.h"
#include "sim/core/Simulation.h"

#include <algorithm>
#include <utility>

namespace Sim
{
namespace
{

constexpr cHashedString kAmbienceKey = "AmbientSound"_hash;

} // namespace

/// The list is kept in rising priority, and among equals in the order of spawning.
void SoundManager::AddAmbientRegion(const sAmbientRegion& region)
{
    if (!region.setDefault)
    {
        ambientRegions.insert(std::ranges::upper_bound(ambientRegions, region.priority, {}, &sAmbientRegion::priority),
                              region);
        return;
    }
    if (region.setReverb)
        defaultAmbience.reverb = region.reverb;
    if (region.setSound)
        defaultAmbience.sound = region.sound;
}

sAmbientRegion SoundManager::ComputeAmbience(Vect2 point) const
{
    sAmbientRegion ambience = defaultAmbience;
    for (const sAmbientRegion& layer : ambientRegions)
        if (layer.region.Contains(point))
            ambience.Overlay(layer);
    return ambience;
}

void SoundManager::RefreshAmbience(Vect2 point)
{
    const sAmbientRegion before = std::exchange(currentAmbience, ComputeAmbience(point));
    ambiencePoint = point;
    if (currentAmbience.sound != before.sound)
    {
        RaiseRegionSound(RegionSoundCommand::StartLoop, kAmbienceKey, currentAmbience.sound, 0.0f);
        RaiseRegionSound(RegionSoundCommand::SetLoopVolume, kAmbienceKey, {}, 1.0f);
    }
    if (const std::string& reverb = currentAmbience.reverb; reverb != before.reverb)
        Raise(reverb.empty() ? SoundCommand::ResetReverb : SoundCommand::SetReverb, kNoItem, reverb);
}

void SoundManager::AddSoundRegion(const sSoundRegion& region)
{
    soundRegions.push_back(region);
    loopPoint.reset();
}

void SoundManager::RemoveSoundRegions(cHashedString tag)
{
    std::map<std::string, float> endVolumes;
    std::erase_if(soundRegions, [&](const sSoundRegion& area) {
        if (!area.tags.Contains(tag))
            return false;
        if (const auto loop = loopVolumes.find(area.key); loop != loopVolumes.end() && !area.endSound.empty())
            endVolumes[area.endSound] = std::max(endVolumes[area.endSound], loop->second);
        return true;
    });
    for (const auto& [sound, volume] : endVolumes)
        RaiseRegionSound(RegionSoundCommand::PlayOnce, {}, sound, volume);
    loopPoint.reset();
}

void SoundManager::UpdateLoops(Vect2 point)
{
    if (loopPoint && !loopPoint->DiffersFrom(point))
        return;
    loopPoint = point;

    const LoopVolumes before = std::exchange(loopVolumes, {});
    for (const sSoundRegion& area : soundRegions)
    {
        if (!area.region.Contains(point))
            continue;
        if (!before.contains(area.key) && !loopVolumes.contains(area.key))
            RaiseRegionSound(RegionSoundCommand::StartLoop, area.key, area.sound, 0.0f);
        loopVolumes[area.key] = std::max(loopVolumes[area.key], area.GetVolume(point));
    }
    for (const auto& [key, volume] : before)
        if (!loopVolumes.contains(key))
            RaiseRegionSound(RegionSoundCommand::StopLoop, key, {}, 0.0f);
    for (const auto& [key, volume] : loopVolumes)
        RaiseRegionSound(RegionSoundCommand::SetLoopVolume, key, {}, volume);
}

void SoundManager::RaiseRegionSound(RegionSoundCommand command, cHashedString key, const std::string& name,
                                    float volume) const
{
    cRegionSoundEvent event;
    event.command = command;
    event.key = key;
    event.name = name;
    event.volume = volume;
    GetSimulation().SendExternalEvent(event);
}

} // namespace Sim
