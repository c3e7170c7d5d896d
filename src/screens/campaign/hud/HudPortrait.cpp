#include "screens/campaign/hud/HudPortrait.h"

#include "screens/campaign/hud/HudWidgets.h"
#include "sim/combat/CombatAttributes.h"
#include "sim/combat/CombatComponent.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/perception/LightingComponent.h"
#include "sim/perception/StealthComponent.h"
#include "ui/Form.h"
#include "ui/Widget.h"
#include "util/StringUtil.h"

#include <cmath>

namespace
{

constexpr cHashedString kBreathCounter{0x104AE7B5}; // "heldbreath"
constexpr std::uint32_t kPipsAtBaseHealth = 4;

/// Floors into the pip range; anything not finite or below zero is none.
std::uint32_t FloorPips(float value)
{
    if (!(value > 0.0f))
        return 0;
    return value >= float(HudPortrait::kPipCount) ? HudPortrait::kPipCount : static_cast<std::uint32_t>(value);
}

bool IsSeen(const Sim::cGameItem& player)
{
    const Sim::StealthComponent* stealth = player.GetStealth();
    return stealth && (stealth->IsAlarmTriggered() || !stealth->GetObservers().empty());
}

} // namespace

sHealthPips CountHealthPips(float baseHealth, float maxHealth, float health)
{
    if (!(baseHealth > 0.0f) || !(maxHealth > 0.0f))
        return {};
    const float quarters = float(kPipsAtBaseHealth) * maxHealth;
    const float pips = std::floor(quarters / baseHealth);
    const float fraction = health / maxHealth;
    return {FloorPips(pips), FloorPips(std::floor(pips * fraction))};
}

void HudPortrait::Bind(const UI::Form& screen)
{
    for (std::uint32_t i = 0; i < kPipCount; ++i)
        screen.BindWidget(pips[i], Util::Format("%s.%s", "healthBar", Util::Format("life%u.image", i).c_str()).c_str());
    screen.BindWidget(portrait, "tovakPortrait");
    screen.BindWidget(portraitBack, "tovakPortraitBack");
    if (screen.BindWidget(breathBar, "breathBar"))
        breathBar.BindChild(breathProgress, "progress");
}

void HudPortrait::Update(const Sim::sViewRect& view, const Sim::cGameItem& player)
{
    UpdatePips(player);
    UpdateVisibility(player);
    UpdateBreath(view, player);
}

void HudPortrait::UpdatePips(const Sim::cGameItem& player) const
{
    const Sim::cCombatComponent* combat = player.GetCombat();
    const auto& attributes = player.GetAttributes().combat;
    if (!combat || !attributes)
        return;
    const sHealthPips count = CountHealthPips(attributes->maxHealth, combat->GetMaxHealth(), combat->GetHealth());
    for (std::uint32_t i = 0; i < kPipCount; ++i)
    {
        pips[i].SetVisible(i < count.shown);
        if (i < count.shown)
            Hud::ShowImage(pips[i], i < count.lit ? "on"_hash : "off"_hash);
    }
}

void HudPortrait::UpdateVisibility(const Sim::cGameItem& player) const
{
    const Sim::LightingComponent* lighting = player.GetLighting();
    if (!lighting)
        return;
    const cHashedString light = lighting->IsLit() ? "lit"_hash : "unlit"_hash;
    Hud::ShowImage(portrait, light);
    Hud::ShowImage(portraitBack, IsSeen(player) ? "detected"_hash : light);
}

void HudPortrait::UpdateBreath(const Sim::sViewRect& view, const Sim::cGameItem& player) const
{
    const cCounterSet& counters = player.State().counters;
    const float limit = counters.GetLimit(kBreathCounter);
    breathBar.SetVisible(limit > 0.0f);
    if (!(limit > 0.0f))
        return;
    if (const std::optional<Vect2> anchor = Hud::BarAnchor(player))
        Hud::PlaceOverWorld(breathBar, *anchor, view);
    Hud::SetProgress(breathProgress, counters.Get(kBreathCounter) / limit);
}
