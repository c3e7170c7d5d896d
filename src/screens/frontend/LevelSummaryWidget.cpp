#include "screens/frontend/LevelSummaryWidget.h"

#include "screens/frontend/LevelSummary.h"
#include "ui/Form.h"
#include "ui/WidgetInstance.h"
#include "util/StringUtil.h"

#include <algorithm>

namespace
{

constexpr Colour32 kWhite{255, 255, 255, 255};
constexpr Colour32 kDarkGrey{63, 63, 63, 255};

Colour32 StateColour(const LevelSummary& summary, bool lit)
{
    if (summary.honour == LevelSummary::kFullHonour)
        return LevelSummaryWidget::kGoldColour;
    return lit ? kWhite : kDarkGrey;
}

void BindSlot(const UI::Widget& parent, UI::Widget& child, const char* format, std::size_t index)
{
    parent.BindChild(child, Util::Format(format, unsigned(index)).c_str());
}

/// How far along the stars the score lies: half way at the second target, the whole way at the third.
float MarkerFraction(std::uint32_t score, std::uint32_t second, std::uint32_t third)
{
    if (score <= second)
        return 0.5f * std::clamp(float(score) / float(second), 0.0f, 1.0f);
    return 0.5f + 0.5f * std::clamp(float(score - second) / float(third - second), 0.0f, 1.0f);
}

} // namespace

void LevelSummaryWidget::Bind(const char* name, const UI::Form& form)
{
    if (!form.BindWidget(group, name))
        return;
    BindStars();
    BindSeals();
    BindScrolls();
    group.BindChild(currentScore, "currentScore");
    group.BindChild(currentScoreArrow, "currentScoreArrow");
}

void LevelSummaryWidget::BindStars()
{
    if (!group.BindChild(stars, "stars"))
        return;
    for (std::size_t i = 0; i < kSlots; ++i)
    {
        BindSlot(stars, starSlots[i].image, "star%u.image", i);
        BindSlot(stars, starSlots[i].score, "star%u.score", i);
    }
}

void LevelSummaryWidget::BindSeals()
{
    if (!group.BindChild(seals, "seals"))
        return;
    for (std::size_t i = 0; i < kSlots; ++i)
    {
        BindSlot(seals, sealSlots[i].image, "seal%u.image", i);
        BindSlot(seals, sealSlots[i].strike, "seal%u.strikeImg", i);
        BindSlot(seals, sealSlots[i].text, "seal%u.text", i);
    }
}

void LevelSummaryWidget::BindScrolls()
{
    if (!group.BindChild(scrolls, "scrolls"))
        return;
    for (std::size_t i = 0; i < kSlots; ++i)
        BindSlot(scrolls, scrollImages[i], "scroll%u.image", i);
}

void LevelSummaryWidget::ShowStars(const LevelSummary& summary, bool showAchieved)
{
    bool anyTarget = false;
    for (std::size_t i = 0; i < kSlots; ++i)
    {
        sStarSlot& slot = starSlots[i];
        const bool shown = i < summary.stars.size();
        slot.image.SetVisible(shown);
        slot.score.SetVisible(shown);
        if (!shown)
            continue;
        const LevelSummary::sStar& star = summary.stars[i];
        const bool achieved = star.achieved && showAchieved;
        anyTarget |= star.targetScore != 0;
        slot.score.SetText(LocString::FromUnsigned64(std::uint32_t(star.targetScore)));
        slot.image.ShowImage(achieved ? "unlocked"_hash : "locked"_hash);
        slot.image.SetColour(StateColour(summary, achieved));
    }
    stars.SetVisible(anyTarget);
}

void LevelSummaryWidget::Show(const LevelSummary& summary)
{
    ShowStars(summary, true);
    ShowSeals(summary);
    ShowScrolls(summary);
    ShowCurrentScore(summary);
}

void LevelSummaryWidget::ShowSeals(const LevelSummary& summary)
{
    seals.SetVisible(!summary.seals.empty());
    for (std::size_t i = 0; i < kSlots; ++i)
    {
        sSealSlot& slot = sealSlots[i];
        const bool shown = i < summary.seals.size();
        for (const UI::Widget* part : {static_cast<UI::Widget*>(&slot.image), static_cast<UI::Widget*>(&slot.strike),
                                       static_cast<UI::Widget*>(&slot.text)})
            part->SetVisible(shown);
        if (!shown)
            continue;
        const LevelSummary::sSeal& seal = summary.seals[i];
        const Colour32 colour = StateColour(summary, seal.earned);
        slot.strike.SetVisible(seal.failed);
        slot.image.SetImage(seal.image);
        slot.image.SetColour(colour);
        slot.text.SetText(seal.name);
        slot.text.SetColour(colour);
    }
}

void LevelSummaryWidget::ShowScrolls(const LevelSummary& summary)
{
    scrolls.SetVisible(!summary.scrolls.empty());
    for (std::size_t i = 0; i < kSlots; ++i)
    {
        const bool shown = i < summary.scrolls.size();
        scrollImages[i].SetVisible(shown);
        if (!shown)
            continue;
        scrollImages[i].SetImage(summary.scrolls[i].image);
        scrollImages[i].SetColour(StateColour(summary, summary.scrolls[i].found));
    }
}

void LevelSummaryWidget::ShowCurrentScore(const LevelSummary& summary)
{
    currentScore.SetVisible(false);
    currentScoreArrow.SetVisible(false);
    if (!summary.hasGrades || summary.stars.size() != kSlots)
        return;
    const auto second = std::uint32_t(summary.stars[1].targetScore);
    const auto third = std::uint32_t(summary.stars[2].targetScore);
    if (second == 0 || third == 0 || second >= third)
        return;
    currentScore.SetVisible(true);
    currentScoreArrow.SetVisible(true);
    const auto score = std::uint32_t(summary.bestScore);
    currentScore.SetText(LocString::FromUnsigned64(score));
    const Vect2 at = Vect2::Lerp(starSlots[0].image.GetAbsolutePosition(), starSlots[2].image.GetAbsolutePosition(),
                                 MarkerFraction(score, second, third));
    MoveToX(currentScore, at.x);
    MoveToX(currentScoreArrow, at.x);
}

void LevelSummaryWidget::MoveToX(const UI::Widget& widget, float absoluteX) const
{
    UI::WidgetInstance* instance = widget.GetInstance();
    if (!instance)
        return;
    Vect2 position = instance->GetPosition();
    position.x += absoluteX - instance->GetAbsolutePosition().x;
    instance->SetPosition(position);
}
