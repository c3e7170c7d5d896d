#include "screens/campaign/ObjectivesList.h"

#include "screens/campaign/hud/HudWidgets.h"
#include "sim/scripting/ObjectiveManager.h"
#include "ui/Form.h"

using Sim::ObjectiveState;

namespace
{

constexpr cHashedString kCountFormat{0xEAFDA87Fu}; // (name, current, total)
constexpr cHashedString kPlainIcon{0xA679B6BEu};   // "kill": the icon of an objective that is not a seal.
const Colour32 kOpenColour = Colour{1.0f, 1.0f, 1.0f, 1.0f}.ToBytes();
const Colour32 kGreyColour = Colour{0.5f, 0.5f, 0.5f, 1.0f}.ToBytes();
const Colour32 kRedColour = Colour{1.0f, 0.0f, 0.0f, 1.0f}.ToBytes();

} // namespace

void HudObjectiveRow::Bind(const UI::Form& screen, const char* name)
{
    if (screen.BindWidget(row, name))
        BindChildren();
}

void HudObjectiveRow::Bind(const UI::Form& screen, const char* name, std::uint32_t index)
{
    if (screen.BindWidgetIndexed(row, name, index))
        BindChildren();
}

void HudObjectiveRow::BindChildren()
{
    row.BindChild(icon, "icon.image");
    row.BindChild(label, "labelTxt");
    row.BindChild(strike, "strikeImg");
    row.SetVisible(false);
}

bool HudObjectiveRow::Show(WidgetTween& tween, const Sim::sObjective* objective, HudObjectives& list, float dt)
{
    if (!objective)
    {
        row.SetVisible(false);
        shown = false;
        return true;
    }
    const Sim::sObjective& o = *objective;
    if (!o.active)
        label.SetColour(kGreyColour), strike.SetVisible(false);
    else if (o.state == ObjectiveState::Open)
        label.SetColour(kOpenColour), strike.SetVisible(false);
    else if (o.state == ObjectiveState::Complete || o.state == ObjectiveState::Failed)
    {
        if (!list.AgeObjective(o, dt) && !o.optional)
            return false;
        const bool complete = o.state == ObjectiveState::Complete;
        label.SetColour(complete ? kGreyColour : kRedColour);
        strike.SetVisible(complete);
    }
    row.SetVisible(true);
    ShowText(o);
    Hud::FitStrike(strike, label);
    ShowIcon(o);
    if (shown && shownName != o.name)
        tween.time = 0.0f;
    shown = true;
    shownName = o.name;
    tween.time += dt;
    tween.Apply(row, 0.0f);
    return true;
}

void HudObjectiveRow::ShowText(const Sim::sObjective& objective) const
{
    if (objective.count > 0)
        label.SetText(LocString::Format(LocString::LocStringByHash(kCountFormat), objective.description,
                                        objective.progress, objective.count));
    else
        label.SetText(objective.description);
}

void HudObjectiveRow::ShowIcon(const Sim::sObjective& objective) const
{
    UI::DuloImage* image = icon.Get();
    if (!image)
        return;
    if (objective.optional)
        return image->SetImage(objective.icon.c_str());
    image->ReleaseTextures();
    image->ShowImage(kPlainIcon);
}

void HudObjectives::Bind(const UI::Form& screen)
{
    screen.BindWidget(header, "objectivesTxt");
    for (std::uint32_t i = 0; i < kRows; ++i)
        rows[i].Bind(screen, "obj", i);
    popup.Bind(screen, "objNew");
    if (!popup.IsBound())
        return;
    rowFade.duration = kRowFadeDuration;
    rowFade.alpha.AddKey(0.0f, 0.0f);
    rowFade.alpha.AddKey(1.0f, 1.0f);
    popupTween.duration = kPopupDuration;
    popupTween.alpha.AddKey(0.0f, 0.0f);
    popupTween.alpha.AddKey(0.05f, 1.0f);
    popupTween.alpha.AddKey(0.95f, 1.0f);
    popupTween.alpha.AddKey(1.0f, 0.0f);
}

/// The rows share one fade: a row that changes objective restarts it for the rows after it.
void HudObjectives::Update(float dt, std::span<const Sim::sObjective* const> objectives)
{
    AdvancePopup(dt);
    std::size_t next = 0;
    for (std::uint32_t row = 0; row < kRows;)
    {
        const Sim::sObjective* objective = next < objectives.size() ? objectives[next++] : nullptr;
        if (objective && objective->state == ObjectiveState::Open && !IsInARow(*objective) &&
            objective->name != presented && ShowNew(*objective))
            continue;
        if (rows[row].Show(rowFade, objective, *this, dt))
            ++row;
    }
    header.SetVisible(!objectives.empty());
}

bool HudObjectives::IsInARow(const Sim::sObjective& objective) const
{
    for (const HudObjectiveRow& row : rows)
        if (row.IsShowing(objective.name))
            return true;
    return false;
}

/// The popup's clock runs once a frame, however many objectives wait for it: each new objective shows for its five
/// seconds, and then it is the one that joins the rows.
void HudObjectives::AdvancePopup(float dt)
{
    if (!popup.IsShowingAny())
        return;
    popupTween.time += dt;
    popupTween.Apply(popup.row, 0.0f);
    if (popupTween.time <= kPopupDuration)
        return;
    presented = popup.ShownName();
    popup.Show(popupTween, nullptr, *this, 0.0f);
}

bool HudObjectives::ShowNew(const Sim::sObjective& objective)
{
    if (!popup.IsBound())
        return false;
    if (popup.IsShowingAny())
        return true;
    popupTween.time = 0.0f;
    popup.Show(popupTween, &objective, *this, 0.0f);
    popup.row.PlaySound("objective_new"_hash);
    return true;
}

bool HudObjectives::AgeObjective(const Sim::sObjective& objective, float dt)
{
    float& seconds = secondsFinished[objective.name];
    seconds += dt;
    return seconds <= kFinishedShownFor;
}

std::vector<const Sim::sObjective*> HudObjectives::Listed(const Sim::cObjectiveManager& manager)
{
    std::vector<const Sim::sObjective*> listed;
    for (const Sim::sObjective& objective : manager.GetObjectives())
        if (objective.visible || objective.optional)
            listed.push_back(&objective);
    return listed;
}
