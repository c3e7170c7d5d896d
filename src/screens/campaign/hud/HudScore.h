#pragma once

#include "screens/campaign/hud/WidgetTween.h"
#include "ui/widgets/Label.h"

#include <array>
#include <cstdint>

namespace UI
{
class Form;
}

/// The player's score, right of a fixed left edge, and the multiplier; the score pops when it changes.
struct HudScore
{
    HudScore();

    void Bind(const UI::Form& screen);
    void Update(float dt);
    void SetScore(std::int32_t value);
    void SetMultiplier(std::int32_t value);

    WidgetTween pop;
    UI::Label score;
    UI::Label multiplier;
    float anchorX = 0.0f; ///< The score text's left edge.
    std::int32_t shownScore = 0;
    std::int32_t shownMultiplier = 0;
};

/// A panel under the score that collects awards (or penalties) for a few seconds: their total and the last three
/// reasons.
struct HudScoreBonus
{
    static constexpr std::uint32_t kLines = 3;
    static constexpr float kDisplaySeconds = 3.0f;

    HudScoreBonus();

    void Bind(const UI::Widget& parent, const char* name);
    void Reset();
    void Add(const LocString& reason, std::int32_t count, std::int32_t points);

    UI::Widget group;
    UI::Label total;
    std::array<UI::Label, kLines> lines;
    std::uint32_t linesUsed = 0;
    std::int32_t points = 0;
    float displayTimer = 0.0f;
    WidgetTween pop;

private:
    void AddLine(const LocString& line);
};
