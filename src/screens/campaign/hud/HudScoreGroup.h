#pragma once

#include "screens/campaign/hud/HudScore.h"

#include <list>
#include <memory>

/// A panel's total on its way into the score; the score takes its points when it lands.
struct HudScoreFlyer
{
    static constexpr float kFlightSeconds = 0.2f;

    HudScoreFlyer(const HudScoreBonus& from, HudScore& to, std::int32_t points);

    /// The score takes the points in the frame that it lands.
    void Advance(float dt);
    bool HasLanded() const { return tween.time > tween.duration; }

    UI::Label label; ///< A copy of the panel's total.
    WidgetTween tween;
    HudScore* target;
    std::int32_t points;
};

/// The score with its award and penalty panels and the totals flying between them.
struct HudScoreGroup
{
    void Bind(const UI::Form& screen);
    /// In line with the game's score; nothing in flight.
    void Reset(std::int32_t score, std::int32_t multiplier);
    void AddScore(std::int32_t points, std::int32_t appliedMultiplier, std::int32_t newMultiplier,
                  const LocString& reason);
    void Update(float dt);

    UI::Widget group;
    HudScore score;
    std::list<std::unique_ptr<HudScoreFlyer>> flyers;
    HudScoreBonus bonus;
    HudScoreBonus penalty;

private:
    void UpdatePanel(HudScoreBonus& panel, float dt);
    void UpdateFlyers(float dt);
};
