#pragma once

#include "sim/output/ViewRect.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/ProgressBar.h"

#include <array>
#include <cstdint>

namespace Sim
{
class cGameItem;
}

namespace UI
{
class Form;
}

/// The player's portrait: health pips, whether the player is lit or seen, and the breath bar over the player.
struct HudPortrait
{
    static constexpr std::uint32_t kPipCount = 10;

    void Bind(const UI::Form& screen);
    void Update(const Sim::sViewRect& view, const Sim::cGameItem& player);

    std::uint32_t playerIndex = 0; ///< Whose item the screen hands to `Update`.
    std::array<UI::Image, kPipCount> pips;
    UI::Image portrait;
    UI::Image portraitBack;
    UI::Widget breathBar;
    UI::ProgressBar breathProgress;

private:
    void UpdatePips(const Sim::cGameItem& player) const;
    void UpdateVisibility(const Sim::cGameItem& player) const;
    void UpdateBreath(const Sim::sViewRect& view, const Sim::cGameItem& player) const;
};

/// Pips of a health bar: four for the base health, one more for each further quarter of it, at most ten.
struct sHealthPips
{
    std::uint32_t shown = 0;
    std::uint32_t lit = 0;
};

/// A base or maximum health that is not positive gives no pips.
sHealthPips CountHealthPips(float baseHealth, float maxHealth, float health);
