#include "sim/combat/AreaEffectManager.h"

#include "sim/combat/AreaEffect.h"
#include "util/StringUtil.h"

#include <algorithm>

namespace Sim
{

cAreaEffectManager::cAreaEffectManager(cSimulation& simulation) : cSimComponent(simulation) {}

cAreaEffectManager::~cAreaEffectManager() = default;

void cAreaEffectManager::AddEffect(const sAreaEffectDef& definition)
{
    effects.push_back(std::make_unique<cAreaEffect>(GetSimulation(), definition));
}

void cAreaEffectManager::SetEnabledByTag(cHashedString tag, bool enable)
{
    for (const auto& effect : effects)
        if (effect->IsEnabled() != enable && effect->HasTag(tag))
            effect->SetEnabled(enable);
}

void cAreaEffectManager::KillByTag(cHashedString tag)
{
    for (const auto& effect : effects)
        if (effect->HasTag(tag))
            effect->Kill();
}

void cAreaEffectManager::StopTracingByTag(cHashedString tag)
{
    for (const auto& effect : effects)
        if (effect->HasTag(tag))
            effect->StopTracing();
}

bool cAreaEffectManager::IsPointInTaggedEffect(Vect2 point, cHashedString tag) const
{
    return std::ranges::any_of(effects, [&](const auto& effect) {
        return effect->IsEnabled() && effect->HasTag(tag) && effect->Contains(point);
    });
}

void cAreaEffectManager::AppendDebugText(cStringBuilder& text) const
{
    const auto enabled = std::ranges::count_if(effects, &cAreaEffect::IsEnabled);
    const auto all = std::ssize(effects) - std::ranges::count_if(effects, &cAreaEffect::IsKilled);
    text.Append("Active Area Effects: ").AppendInt(static_cast<int>(enabled));
    text.Append(" / ").AppendInt(static_cast<int>(all)).Append("\n");
}

void cAreaEffectManager::Update(float dt)
{
    // By index and with the count taken first: effects that are added meanwhile wait for the next tick.
    for (std::size_t i = 0, count = effects.size(); i < count; ++i)
    {
        cAreaEffect& effect = *effects[i];
        effect.Update(dt);
        if (effect.IsExpired())
        {
            effect.ExitAll();
            effect.Kill();
        }
    }
    std::erase_if(effects, [](const auto& effect) { return effect->IsKilled(); });
}

} // namespace Sim
