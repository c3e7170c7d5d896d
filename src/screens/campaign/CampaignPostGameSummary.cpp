#include "profile/CampaignManager.h"
#include "screens/campaign/CampaignPostGameScreen.h"
#include "ui/ScreenManager.h"
#include "ui/WidgetInstance.h"
#include "ui/widgets/Grid.h"
#include "ui/widgets/Image.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr Colour32 kGoldColour{237, 213, 120, 255};
constexpr Colour32 kGrey{128, 128, 128, 255};
constexpr Colour32 kDarkGrey{64, 64, 64, 255};
constexpr Colour32 kRed{255, 0, 0, 255};
constexpr Colour32 kWhite{255, 255, 255, 255};
constexpr float kGoonInterval = 0.1f;
/// Icons of 10 start once a row counts more than this.
constexpr std::uint32_t kTensFrom = 35;

const CampaignManager::sLevel* FindLevel(cHashedString id)
{
    return CampaignManager::Exists() ? CampaignManager::Instance().FindLevel(id) : nullptr;
}

struct sGoonLook
{
    Colour32 tint;
    cHashedString icon;
};

sGoonLook GoonLook(std::uint32_t endState)
{
    switch (endState)
    {
    case 0:
        return {kDarkGrey, "none"_hash};
    case 2:
        return {kWhite, "distracted"_hash};
    case 3:
        return {kWhite, cHashedString{0x3ECBF59B}};
    case 4:
    case 5:
        return {kRed, cHashedString{0xF6F350FD}};
    default:
        return {kWhite, "none"_hash};
    }
}

} // namespace

void CampaignPostGameScreen::ShowLevelInfo()
{
    const CampaignManager::sLevel* level = FindLevel(params.levelId);
    runningTotal = record.score - std::int32_t(result.bonusTotal);
    ShowRunningTotal();
    levelNameTxt.SetText(level ? level->name : LocString::FromText(params.levelName.c_str()));
    const bool graded = level && std::ranges::any_of(level->grades, [](std::int32_t grade) { return grade > 0; });
    scoreGrp.SetVisible(graded);
}

void CampaignPostGameScreen::ShowRunningTotal()
{
    scoreTxt.SetText(LocString::FromInt(runningTotal));
    pops.StartPop(scoreTxt);
}

void CampaignPostGameScreen::BuildSummaryRows()
{
    const CampaignManager::sLevel* level = FindLevel(params.levelId);
    if (!level)
        return;
    using Bonus = CampaignManager::sLevel::Bonus;
    const auto& bonus = level->scoreBonus;
    SetRow(rows[0], record.score - std::int32_t(result.bonusTotal), 0, true);
    SetMultiplierRow(rows[1], std::int32_t(bonus[Bonus::kUndetected]), result.undetected);
    SetMultiplierRow(rows[2], std::int32_t(bonus[Bonus::kDistracted]), result.distracted);
    SetRow(rows[3], std::int32_t(bonus[Bonus::kNoAlarm]), result.alarms, result.alarmRaised == 0);
    SetRow(rows[4], std::int32_t(bonus[Bonus::kNoKill]), result.kills, result.kills == 0);
}

void CampaignPostGameScreen::SetRow(sSummaryRow& row, std::int32_t amount, std::uint32_t icons, bool applies)
{
    row.amount = amount;
    row.count = icons;
    row.applies = applies;
    row.bonusPer.SetText(LocString::FromInt(amount));
    row.bonusAmount.SetText(LocString::FromInt(applies ? amount : 0));
    row.bonusPer.SetColour(applies ? kGoldColour : kGrey);
    row.bonusAmount.SetColour(applies ? kGoldColour : kGrey);
    row.bonusAmount.SetVisible(false);
    row.bonusStrikeout.SetVisible(false);
    FillRowIcons(row, icons);
}

void CampaignPostGameScreen::SetMultiplierRow(sSummaryRow& row, std::int32_t per, std::uint32_t icons)
{
    row.amount = per * std::int32_t(icons);
    row.count = icons;
    row.applies = true;
    row.bonusPer.SetText(LocString::Format(LocString::FromStringID("#postgame_format_multiplier"), per));
    row.bonusAmount.SetText(LocString::FromInt(row.amount));
    row.bonusAmount.SetColour(kGoldColour);
    row.bonusAmount.SetVisible(false);
    row.bonusStrikeout.SetVisible(false);
    FillRowIcons(row, icons);
}

/// Groups the count into icons of 10, 5 and the rest, so that a long row stays short.
void CampaignPostGameScreen::FillRowIcons(sSummaryRow& row, std::uint32_t count)
{
    UI::DuloScrollList* list = row.stateList.Get();
    if (!list)
        return;
    list->Reset();
    std::vector<std::uint32_t> worths;
    if (count > kTensFrom)
        for (std::uint32_t tens = (count - kTensFrom) / 5 + 1; tens > 0 && count > 9; --tens, count -= 10)
            worths.push_back(10);
    for (; count > 4; count -= 5)
        worths.push_back(5);
    if (count > 0)
        worths.push_back(count);
    for (const std::uint32_t worth : worths)
    {
        UI::Item icon;
        if (!icon.AttachToListEntry(row.stateList, std::uint32_t(list->AddItem())))
            continue;
        UI::Image image;
        icon.handle.BindChild(image, "image");
        if (image.Get())
            image.Get()->ShowImage(cHashedString(std::to_string(worth)));
    }
}

void CampaignPostGameScreen::AdvanceStages(float dt)
{
    pops.Update(dt);
    stageTimer += dt;
    constexpr float kRowWait = 0.5f;
    constexpr float kLongWait = 1.0f;
    if (stage == 0 && ShowGoons(false))
        EnterStage(1, 0);
    else if ((stage == 1 || stage == 9) && stageTimer >= kLongWait)
        EnterStage(stage + 1, stage);
    else if (stage >= 2 && stage <= 7 && stageTimer >= kRowWait)
        EnterStage(stage + 1, stage);
    else if (stage == 8)
        EnterStage(9, 8);
}

void CampaignPostGameScreen::EnterStage(std::uint32_t next, std::uint32_t left)
{
    if (left == 1)
    {
        summaryShown = true;
        goonGrid.SetVisible(false);
        summaryGrp.SetVisible(true);
        runningTotal = 0;
        TallyStep(0);
    }
    else if (left >= 2 && left <= 5)
        TallyStep(left - 1);
    else if (left == 6)
        TallyTotal();
    else if (left == 8)
    {
        summaryGrp.PlaySound("postgame_honour_total"_hash);
        nextBtn.SetText(LocString::FromStringID("#postgame_playnext"));
    }
    else if (left == 9)
        navArrows.SetVisible(true);
    else if (left != 7)
        ShowGoons(true);
    stage = next;
    stageTimer = 0.0f;
}

bool CampaignPostGameScreen::ShowGoons(bool skipping)
{
    const auto count = std::uint32_t(record.enemies.size());
    if (goonsShown >= count)
        return true;
    const std::uint32_t target =
        skipping ? count : std::min(count, std::uint32_t(std::floor(stageTimer / kGoonInterval)));
    UI::DuloGrid* grid = goonGrid.Get();
    const bool added = target > goonsShown;
    for (; goonsShown < target; ++goonsShown)
    {
        const sEnemyOutcome& enemy = record.enemies[goonsShown];
        UI::Item cell;
        if (!grid || !cell.AttachToListEntry(goonGrid, std::uint32_t(grid->AddItem())))
            continue;
        UI::Image picture, icon;
        cell.handle.BindChild(picture, "goonImg");
        cell.handle.BindChild(icon, "stateIcon");
        const sGoonLook look = GoonLook(enemy.endState);
        if (picture.Get())
            picture.Get()->SetImage(enemy.picture.c_str());
        picture.SetColour(look.tint);
        if (icon.Get())
            icon.Get()->ShowImage(look.icon);
    }
    if (added)
        GetManager().GetSounds().Play("postgame_goon_step"_hash);
    return false;
}

void CampaignPostGameScreen::TallyStep(std::size_t index)
{
    sSummaryRow& row = rows[index];
    row.bonusAmount.SetVisible(true);
    row.bonusStrikeout.SetVisible(!row.applies);
    pops.StartPop(row.bonusAmount);
    summaryGrp.PlaySound("postgame_tally_step"_hash);
    if (row.applies)
        runningTotal += row.amount;
    ShowRunningTotal();
}

void CampaignPostGameScreen::TallyTotal()
{
    for (sSummaryRow& row : rows)
    {
        row.bonusAmount.SetVisible(true);
        row.bonusStrikeout.SetVisible(!row.applies);
    }
    runningTotal = record.score;
    scoreTxt.SetText(LocString::FromInt(record.score));
    pops.StartPop(scoreGrp);
    summaryGrp.PlaySound("postgame_tally_total"_hash);
}
