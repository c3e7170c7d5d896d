#include "screens/campaign/hud/HudBars.h"

#include "screens/campaign/hud/HudWidgets.h"
#include "sim/combat/CombatComponent.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/movement/UsableComponent.h"
#include "ui/Form.h"
#include "ui/Widget.h"

namespace
{

constexpr cHashedString kUnlockingTag = "unlocking"_hash;
constexpr cHashedString kUnlockCounter{0xC6CEA3F8}; // "unlockcounter"

/// Value over limit; an empty bar for a limit that is not positive.
float CounterFraction(const cCounterSet& counters, cHashedString name)
{
    const float limit = counters.GetLimit(name);
    return limit > 0.0f ? counters.Get(name) / limit : 0.0f;
}

bool IsBeingUnlocked(const Sim::cGameItem& item)
{
    return item.GetUsable() && item.GetStateGraph() && item.HasStateTag(kUnlockingTag);
}

} // namespace

void HudEnemyHealth::Bind(const UI::Form& screen)
{
    screen.BindWidget(panel, "enemy0");
    screen.BindWidget(health, "enemy0.healthBar");
}

void HudEnemyHealth::Update(const Sim::cSimulation& simulation, const Sim::sViewRect& view)
{
    const Sim::cGameItem* player = simulation.GetPlayerItem(0);
    const Sim::cCombatComponent* combat = player ? player->GetCombat() : nullptr;
    if (!combat)
        return;
    const Sim::ItemId id = combat->GetMeleeTargetId();
    const Sim::cGameItem* opponent = Hud::FindItem(simulation, id);
    if (!opponent)
        return panel.SetVisible(false);
    if (!opponent->IsDead() && opponent->GetId() == id && combat->IsInCombat())
        return ShowOpponent(*opponent, view);
    trackedId = Sim::kNoItem;
    trackedWord = 0;
    panel.SetVisible(false);
}

void HudEnemyHealth::ShowOpponent(const Sim::cGameItem& opponent, const Sim::sViewRect& view) const
{
    panel.SetVisible(true);
    const Sim::cCombatComponent* combat = opponent.GetCombat();
    Hud::SetProgress(health, combat ? combat->GetHealthFraction() : 0.0f);
    if (const std::optional<Vect2> anchor = Hud::BarAnchor(opponent))
        Hud::PlaceOverWorld(panel, *anchor, view);
}

void HudUsing::Bind(const UI::Form& screen)
{
    screen.BindWidget(panel, "using");
    screen.BindWidget(progress, "using.progress");
    panel.SetVisible(false);
}

void HudUsing::Update(const Sim::cSimulation& /*simulation*/, const Sim::UsableComponent& usable,
                      const Sim::sViewRect& view) const
{
    const Sim::cGameItem* used = usable.GetUsableItem();
    if (!used || !IsBeingUnlocked(*used))
        return panel.SetVisible(false);
    panel.SetVisible(true);
    Hud::SetProgress(progress, CounterFraction(used->State().counters, kUnlockCounter));
    if (const std::optional<Vect2> body = Hud::BodyPosition(*used))
        Hud::PlaceOverWorld(panel, *body, view);
}
