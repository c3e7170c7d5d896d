#pragma once

#include "ui/Widget.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"

#include <array>

struct LevelSummary;

namespace UI
{
class Form;
}

/// The group that shows a level's summary: the three stars with their target scores, the seals, the scrolls and a
/// marker of the best score along the stars. Screens bind it under a name of their own.
class LevelSummaryWidget
{
public:
    static constexpr Colour32 kGoldColour{237, 213, 120, 255};

    void Bind(const char* name, const UI::Form& form);
    /// While the results count up, the achieved stars may still be shown as not achieved.
    void ShowStars(const LevelSummary& summary, bool showAchieved);
    void Show(const LevelSummary& summary);

private:
    static constexpr std::size_t kSlots = 3;

    struct sStarSlot
    {
        UI::Image image;
        UI::Label score;
    };

    struct sSealSlot
    {
        UI::Image image;
        UI::Image strike;
        UI::Label text;
    };

    void BindStars();
    void BindSeals();
    void BindScrolls();
    void ShowSeals(const LevelSummary& summary);
    void ShowScrolls(const LevelSummary& summary);
    void ShowCurrentScore(const LevelSummary& summary);
    void MoveToX(const UI::Widget& widget, float absoluteX) const;

    UI::Widget group;
    UI::Widget stars;
    std::array<sStarSlot, kSlots> starSlots;
    UI::Widget seals;
    std::array<sSealSlot, kSlots> sealSlots;
    UI::Widget scrolls;
    std::array<UI::Image, kSlots> scrollImages;
    UI::Label currentScore;
    UI::Image currentScoreArrow;
};
