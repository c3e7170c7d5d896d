#include "screens/campaign/hud/HudScore.h"

#include "screens/campaign/hud/HudWidgets.h"
#include "ui/Form.h"
#include "util/StringUtil.h"

namespace
{

constexpr cHashedString kMultiplierFormat{0xAA402015}; // "multiplier_format"
constexpr cHashedString kLineFormat{0xE2E16A42};       // A reason, the points of one, and how many.
constexpr cHashedString kTotalFormat{0x205BA3FC};      // "plus_format"

/// A short dip, then a swell that settles back by the end.
void SetPopKeys(WidgetTween& tween, float swell)
{
    tween.duration = 0.25f;
    tween.scale.AddKey(0.0f, {1.0f, 1.0f});
    tween.scale.AddKey(0.1f, {0.9f, 0.9f});
    tween.scale.AddKey(0.5f, {swell, swell});
    tween.scale.AddKey(1.0f, {1.0f, 1.0f});
}

} // namespace

HudScore::HudScore()
{
    SetPopKeys(pop, 1.8f);
}

void HudScore::Bind(const UI::Form& screen)
{
    if (screen.BindWidget(score, "scoreTxt"))
        anchorX = score.GetPosition().x - score.GetSize().x * 0.5f;
    screen.BindWidget(multiplier, "multiTxt");
    SetScore(0);
    SetMultiplier(1);
}

void HudScore::SetScore(std::int32_t value)
{
    score.SetText(LocString::FromInt(value));
    Hud::Place(score, {anchorX + score.GetTextExtent().x * 0.5f, score.GetPosition().y});
    shownScore = value;
    pop.time = 0.0f;
}

void HudScore::SetMultiplier(std::int32_t value)
{
    multiplier.SetText(LocString::Format(LocString::LocStringByHash(kMultiplierFormat), value));
    shownMultiplier = value;
}

void HudScore::Update(float dt)
{
    pop.time += dt;
    pop.Apply(score, 0.0f);
    SetMultiplier(shownMultiplier);
}

HudScoreBonus::HudScoreBonus()
{
    SetPopKeys(pop, 1.6f);
}

void HudScoreBonus::Bind(const UI::Widget& parent, const char* name)
{
    if (!parent.BindChild(group, name))
        return;
    group.BindChild(total, "bonusTxt");
    for (std::uint32_t i = 0; i < kLines; ++i)
        group.BindChild(lines[i], Util::Format("actionTxt%u", i).c_str());
}

void HudScoreBonus::Reset()
{
    group.SetVisible(false);
    points = 0;
    linesUsed = 0;
    for (const UI::Label& line : lines)
    {
        line.SetText({});
        line.SetVisible(false);
    }
}

void HudScoreBonus::Add(const LocString& reason, std::int32_t count, std::int32_t added)
{
    if (points == 0)
        group.SetVisible(true);
    points += added;
    displayTimer = kDisplaySeconds;
    pop.time = 0.0f;
    AddLine(count <= 1 ? reason
                       : LocString::Format(LocString::LocStringByHash(kLineFormat), reason, added / count, count));
    total.SetText(LocString::Format(LocString::LocStringByHash(kTotalFormat), points));
}

void HudScoreBonus::AddLine(const LocString& line)
{
    if (linesUsed < kLines)
    {
        lines[linesUsed].SetText(line);
        lines[linesUsed].SetVisible(true);
        ++linesUsed;
        return;
    }
    for (std::uint32_t i = 0; i + 1 < kLines; ++i)
        lines[i].SetText(lines[i + 1].GetText());
    lines[kLines - 1].SetText(line);
}
