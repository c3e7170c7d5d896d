#include "sound/SpeechController.h"

#include "sound/SoundFolder.h"

bool SpeechController::Load()
{
    for (const LuaObject& entry : LoadSoundDefinitions("speech.lua"))
        categories[entry.GetString("category")] = {entry.GetOr("cooldown", 0.0f), entry.GetOr("cooldownrandom", 0.0f)};
    return true;
}

bool SpeechController::IsCategoryReady(const std::string& name) const
{
    const auto found = categories.find(name);
    return found == categories.end() || found->second.remaining <= 0.0f;
}

void SpeechController::StartCooldown(const std::string& name)
{
    if (const auto found = categories.find(name); found != categories.end())
        found->second.remaining = Util::RandomSpread(random, found->second.cooldown, found->second.cooldownRandom);
}

void SpeechController::Update(float dt)
{
    for (auto& [name, category] : categories)
        if (category.remaining > 0.0f)
            category.remaining -= dt;
}
