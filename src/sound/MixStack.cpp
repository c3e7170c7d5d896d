#include "sound/MixStack.h"

#include "sound/SoundFolder.h"
#include "util/Log.h"
#include "util/LuaObject.h"

#include <algorithm>
#include <utility>

namespace
{

constexpr std::string_view kNormalMix = "normal";

sMixDefinition ReadMix(const LuaObject& table)
{
    sMixDefinition mix;
    table.Get("name", mix.name);
    table.Get("fadeintime", mix.fadeInTime);
    table.Get("priority", mix.priority);
    table.Get("reverb", mix.reverb);
    for (const LuaObject& entry : table.Table("categories").Values())
        mix.categories.push_back({entry.GetString("name"), entry.GetOr("volume", 0.0f), entry.GetOr("pause", false)});
    return mix;
}

} // namespace

cMixStack::cMixStack(sCallbacks callbacks) : callbacks(std::move(callbacks)) {}

bool cMixStack::LoadDefinitions()
{
    for (const LuaObject& entry : LoadSoundDefinitions("mixer.lua"))
        definitions.push_back(ReadMix(entry));
    StartTransition();
    return true;
}

const sMixDefinition* cMixStack::FindMix(std::string_view name) const
{
    const auto mix = std::ranges::find(definitions, name, &sMixDefinition::name);
    return mix == definitions.end() ? nullptr : &*mix;
}

const sMixDefinition* cMixStack::GetCurrentMix() const
{
    return stack.empty() ? FindMix(kNormalMix) : stack.front();
}

void cMixStack::PushMix(const std::string& name)
{
    const sMixDefinition* mix = FindMix(name);
    if (!mix)
        return LogInfo(LogChannel::Sound, "Could not push mix %s, couldn't find mix definition", name.c_str());

    const auto entry = stack.insert(std::ranges::lower_bound(stack, mix->priority, {}, &sMixDefinition::priority), mix);
    if (entry == stack.begin())
        StartTransition();
}

void cMixStack::PopMix(const std::string& name)
{
    const sMixDefinition* mix = FindMix(name);
    if (!mix)
        return LogInfo(LogChannel::Sound, "Could not pop mix %s, couldn't find mix definition", name.c_str());

    const auto entry = std::ranges::find(stack, mix);
    if (entry == stack.end())
        return;
    const bool wasTop = entry == stack.begin();
    stack.erase(entry);
    if (wasTop)
        StartTransition();
}

void cMixStack::StartTransition()
{
    fadingTo = GetCurrentMix();
    fadeClock = 0.0f;
    startVolumes.clear();
    if (fadingTo)
        for (const sMixDefinition::sCategory& category : fadingTo->categories)
            callbacks.getVolume(category.name, startVolumes.emplace_back(category.volume));
}

void cMixStack::Update(float dt)
{
    const sMixDefinition* mix = GetCurrentMix();
    if (!mix)
        return;

    const float progress = mix->fadeInTime > 0.0f ? fadeClock / mix->fadeInTime : 1.0f;
    if (fadingTo == mix)
        ApplyVolumes(*mix, progress);
    // The clock of a mix without a fade stays at 0, so such a mix holds its reverb against all others.
    if (fadeClock == 0.0f)
        callbacks.applyReverb(mix->reverb);
    if (progress == 1.0f)
        fadingTo = nullptr;
    fadeClock = std::min(fadeClock + dt, mix->fadeInTime);
}

void cMixStack::ApplyVolumes(const sMixDefinition& mix, float progress) const
{
    const float weight = std::clamp(progress * progress, 0.0f, 1.0f);
    for (std::size_t i = 0; i < startVolumes.size(); ++i)
    {
        const sMixDefinition::sCategory& category = mix.categories[i];
        callbacks.setVolume(category.name, (1.0f - weight) * startVolumes[i] + weight * category.volume);
        callbacks.setPaused(category.name, category.pause);
    }
}
