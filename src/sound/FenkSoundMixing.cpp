#include "sound/FenkSound.h"

#include "platform/audio/EventSystem.h"
#include "util/Log.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace
{

/// Not a category of the tree: the music cue's own volume and pause, which no setting scales.
constexpr std::string_view kActiveMusic = "activemusic";

} // namespace

cMixStack::sCallbacks FenkSound::BindMixStack()
{
    // A fade starts from the level: the volume has the setting and the muffle in it, and would get them twice.
    return {
        .setVolume = std::bind_front(&FenkSound::SetCategoryVolume, this),
        .getVolume = std::bind_front(&FenkSound::GetCategoryLevel, this),
        .setPaused = std::bind_front(&FenkSound::SetCategoryPaused, this),
        .applyReverb = std::bind_front(&FenkSound::ApplyMixReverb, this),
    };
}

void FenkSound::SetEffectsVolume(float volume)
{
    const Lock lock(mutex);
    if (std::exchange(effectsVolume, volume) == volume)
        return;
    SetCategoryVolume("fx", 1.0f);
    SetCategoryVolume("HUD", 1.0f);
}

void FenkSound::SetMusicVolume(float volume)
{
    const Lock lock(mutex);
    if (std::exchange(musicVolume, volume) != volume)
        SetCategoryVolume("music", 1.0f);
}

void FenkSound::SetMuffle(float value)
{
    const Lock lock(mutex);
    value = std::clamp(value, 0.0f, 1.0f);
    if (std::exchange(muffle, value) == value)
        return;
    SetCategoryVolume("fx", 1.0f);
    SetCategoryVolume("music", 1.0f);
}

void FenkSound::FadeMuffle(float target, float seconds)
{
    const Lock lock(mutex);
    muffleFade = {.start = muffle, .target = target, .duration = seconds};
    if (seconds <= 0.0f)
        SetMuffle(target);
}

float FenkSound::GetMuffle() const
{
    const Lock lock(mutex);
    return muffle;
}

float FenkSound::GetMuffleTarget() const
{
    const Lock lock(mutex);
    return muffleFade.target;
}

void FenkSound::UpdateMuffleFade(float dt)
{
    if (!(muffleFade.duration > 0.0f))
        return;
    muffleFade.clock += dt;
    const float t = std::clamp(muffleFade.clock / muffleFade.duration, 0.0f, 1.0f);
    SetMuffle((1.0f - t) * muffleFade.start + t * muffleFade.target);
    if (muffleFade.clock >= muffleFade.duration)
        FadeMuffle(muffle, 0.0f);
}

Audio::Category* FenkSound::FindCategory(const std::string& name) const
{
    if (name == kActiveMusic)
        return hasMusicSystem ? &system->GetMusicBus() : nullptr;
    return system->GetMaster().Find(name);
}

void FenkSound::SetCategoryVolume(const std::string& name, float level)
{
    const Lock lock(mutex);
    Audio::Category* category = FindCategory(name);
    if (!category)
        return;
    categoryLevels[name] = level;
    const float setting = name.starts_with("music") ? musicVolume : effectsVolume;
    category->volume = name == kActiveMusic ? level : level * setting * muffle;
}

void FenkSound::GetCategoryVolume(const std::string& name, float& volume) const
{
    const Lock lock(mutex);
    if (const Audio::Category* category = FindCategory(name))
        volume = category->volume;
}

void FenkSound::GetCategoryLevel(const std::string& name, float& level) const
{
    if (const auto known = categoryLevels.find(name); known != categoryLevels.end())
        level = known->second;
    else
        GetCategoryVolume(name, level);
}

void FenkSound::SetCategoryPaused(const std::string& name, bool paused)
{
    const Lock lock(mutex);
    if (Audio::Category* category = FindCategory(name))
        category->paused = paused;
    if (name == "voice")
        voicePaused = paused;
}

void FenkSound::PushMix(const std::string& name)
{
    const Lock lock(mutex);
    mixStack.PushMix(name);
}

void FenkSound::PopMix(const std::string& name)
{
    const Lock lock(mutex);
    mixStack.PopMix(name);
}

void FenkSound::ResetMixes()
{
    const Lock lock(mutex);
    mixStack.Clear();
    mixStack.StartTransition();
}

void FenkSound::SetReverb(const std::string& preset)
{
    const Lock lock(mutex);
    rememberedReverb = preset;
    SetAudioReverb(preset);
}

void FenkSound::ClearReverb()
{
    const Lock lock(mutex);
    rememberedReverb.clear();
    SetAudioReverb("Default");
}

void FenkSound::SetAudioReverb(const std::string& preset)
{
    const Lock lock(mutex);
    LogInfo(LogChannel::Game, "FenkSound::SetAudioReverb('%s')", preset.c_str());
    if (const Audio::Result result = system->SetReverb(preset); result != Audio::Result::Ok)
        LogInfo(LogChannel::Game, "FenkSound::SetAudioReverb('%s') getReverbPreset FAILED [0x%08X]", preset.c_str(),
                unsigned(result));
}

void FenkSound::ApplyMixReverb(const std::string& preset)
{
    if (!preset.empty())
        SetAudioReverb(preset);
    else if (!rememberedReverb.empty())
        SetAudioReverb(rememberedReverb);
    else
        ClearReverb();
}
