#include "screens/campaign/hud/HudScoreGroup.h"

#include "screens/campaign/hud/HudWidgets.h"
#include "ui/Form.h"
#include "ui/Widget.h"

HudScoreFlyer::HudScoreFlyer(const HudScoreBonus& from, HudScore& to, std::int32_t carried)
    : target(&to), points(carried)
{
    from.total.BindCopy(label);
    label.SetText(from.total.GetText());
    tween.duration = kFlightSeconds;
    tween.position.AddKey(0.0f, from.total.GetAbsolutePosition());
    tween.position.AddKey(1.0f, to.score.GetAbsolutePosition());
    tween.scale.AddKey(0.0f, {1.0f, 1.0f});
    tween.scale.AddKey(1.0f, {0.2f, 0.2f});
    label.PlaySound(points >= 0 ? "bonus_score"_hash : "penalty_score"_hash);
}

void HudScoreFlyer::Advance(float dt)
{
    if (HasLanded())
        return;
    tween.time += dt;
    tween.Apply(label, 0.0f);
    if (!HasLanded())
        return;
    label.SetVisible(false);
    target->SetScore(target->shownScore + points);
}

void HudScoreGroup::Bind(const UI::Form& screen)
{
    if (!screen.BindWidget(group, "scoreGrp"))
        return;
    score.Bind(screen);
    bonus.Bind(group, "bonusGrp");
    penalty.Bind(group, "penaltyGrp");
}

void HudScoreGroup::Reset(std::int32_t value, std::int32_t multiplier)
{
    score.SetScore(value);
    score.SetMultiplier(multiplier);
    flyers.clear();
    bonus.Reset();
    penalty.Reset();
}

void HudScoreGroup::AddScore(std::int32_t points, std::int32_t appliedMultiplier, std::int32_t newMultiplier,
                             const LocString& reason)
{
    score.SetMultiplier(score.shownMultiplier - appliedMultiplier + newMultiplier);
    if (!group.IsVisible())
        return score.SetScore(score.shownScore + points);
    if (points > 0)
        bonus.Add(reason, appliedMultiplier, points);
    else if (points < 0)
        penalty.Add(reason, 1, points);
}

void HudScoreGroup::Update(float dt)
{
    UpdatePanel(bonus, dt);
    UpdatePanel(penalty, dt);
    UpdateFlyers(dt);
    score.Update(dt);
}

void HudScoreGroup::UpdatePanel(HudScoreBonus& panel, float dt)
{
    if (!(panel.displayTimer > 0.0f))
        return;
    panel.displayTimer -= dt;
    panel.pop.time += dt;
    panel.pop.Apply(panel.total, 0.0f);
    if (panel.displayTimer > 0.0f)
        return;
    const std::int32_t collected = panel.points;
    panel.Reset();
    const bool carries = &panel == &bonus ? collected > 0 : collected < 0;
    if (carries)
        flyers.push_back(std::make_unique<HudScoreFlyer>(panel, score, collected));
}

void HudScoreGroup::UpdateFlyers(float dt)
{
    for (auto flyer = flyers.begin(); flyer != flyers.end();)
    {
        (*flyer)->Advance(dt);
        flyer = (*flyer)->HasLanded() ? flyers.erase(flyer) : std::next(flyer);
    }
}
