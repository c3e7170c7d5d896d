#include "screens/campaign/CampaignPostGameScreen.h"
#include "ui/ScreenManager.h"
#include "ui/WidgetInstance.h"
#include "ui/widgets/Grid.h"
#include "ui/widgets/Image.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr Colour32 kDarkGrey{63, 63, 63, 255};
constexpr Colour32 kRed{255, 0, 0, 255};
constexpr Colour32 kWhite{255, 255, 255, 255};
constexpr cHashedString kHonourFormat{0x5CDA7A4A};
constexpr float kGoonInterval = 0.1f;
constexpr float kHonourPerSecond = 4.0f;
constexpr float kRowWait = 0.5f;
constexpr float kLongWait = 1.0f;
constexpr std::uint32_t kFirstSealBuck = 3;
constexpr std::uint32_t kFirstScrollBuck = 6;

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

LocString HonourText(std::uint32_t shown)
{
    return LocString::Format(LocString::LocStringByHash(kHonourFormat), shown, LevelSummary::kFullHonour);
}

} // namespace

void CampaignPostGameScreen::ResetCountUp()
{
    if (UI::DuloGrid* grid = goonGrid.Get())
        grid->ClearItems();
    navArrows.SetVisible(false);
    stageTimer = 0.0f;
    stage = goonsShown = honourShown = 0;
    runningTotal = 0;
    summaryShown = false;
    goonGrid.SetVisible(true);
    summaryGrp.SetVisible(false);
}

/// The stars, seals and scrolls that the level's standing marks as had, as the honour pictures that show them.
void CampaignPostGameScreen::BuildHonourList()
{
    honourList.clear();
    for (std::uint32_t i = 0; i < summary.stars.size() && i < kFirstSealBuck; ++i)
        if (summary.stars[i].achieved)
            honourList.push_back(i);
    for (std::uint32_t i = 0; i < summary.seals.size() && i < LevelSummary::kMostShown; ++i)
        if (summary.seals[i].earned)
            honourList.push_back(kFirstSealBuck + i);
    for (std::uint32_t i = 0; i < summary.scrolls.size() && i < LevelSummary::kMostShown; ++i)
        if (summary.scrolls[i].found)
            honourList.push_back(kFirstScrollBuck + i);
}

void CampaignPostGameScreen::AdvanceStages(float dt)
{
    pops.Update(dt);
    stageTimer += dt;
    if (stage == 0 && ShowGoons(false))
        EnterStage(1, 0);
    else if ((stage == 1 || stage == 9) && stageTimer >= kLongWait)
        EnterStage(stage + 1, stage);
    else if (stage >= 2 && stage <= 7 && stageTimer >= kRowWait)
        EnterStage(stage + 1, stage);
    else if (stage == 8 && ShowHonour(false))
        EnterStage(9, 8);
}

/// The work of the stage being left comes first.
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
        ShowHonour(true);
        summaryGrp.PlaySound("postgame_honour_total"_hash);
        offersNextLevel = true;
        ShowButtonCaptions();
    }
    else if (left == 9)
        navArrows.SetVisible(true);
    else if (left != 7)
        ShowGoons(true);
    stage = next;
    stageTimer = 0.0f;
}

/// One enemy every tenth of a second, or the rest at once. Done only once a call finds nothing left to show.
bool CampaignPostGameScreen::ShowGoons(bool skipping)
{
    const auto count = std::uint32_t(record.enemies.size());
    if (goonsShown >= count)
        return true;
    const std::uint32_t target =
        skipping ? count : std::min(count, std::uint32_t(std::floor(stageTimer / kGoonInterval)));
    bool added = false;
    for (; goonsShown < target; ++goonsShown)
        added = AddGoonCell(record.enemies[goonsShown]) || added;
    if (added)
        GetManager().GetSounds().Play("postgame_goon_step"_hash);
    return false;
}

/// False when the grid has no room for it, or there is no grid.
bool CampaignPostGameScreen::AddGoonCell(const sEnemyOutcome& enemy)
{
    UI::DuloGrid* grid = goonGrid.Get();
    UI::Item cell;
    if (!grid || !cell.AttachToListEntry(goonGrid, std::uint32_t(grid->AddItem())))
        return false;
    UI::Image picture, icon;
    cell.handle.BindChild(picture, "goonImg");
    cell.handle.BindChild(icon, "stateIcon");
    const sGoonLook look = GoonLook(enemy.endState);
    picture.SetImage(enemy.picture);
    picture.SetColour(look.tint);
    icon.ShowImage(look.icon);
    return true;
}

/// One honour picture every quarter of a second, or the rest at once. Done as `ShowGoons` is.
bool CampaignPostGameScreen::ShowHonour(bool skipping)
{
    const auto count = std::uint32_t(honourList.size());
    if (honourShown >= count)
        return true;
    const std::uint32_t target =
        skipping ? count : std::min(count, std::uint32_t(std::floor(stageTimer * kHonourPerSecond)));
    if (target <= honourShown)
        return false;
    for (; honourShown < target; ++honourShown)
    {
        UI::Image& buck = bucks[honourList[honourShown]];
        buck.SetVisible(true);
        pops.StartPop(buck);
        honourCountTxt.SetText(HonourText(honourShown + 1));
    }
    pops.StartPop(levelHonor);
    if (!skipping)
        summaryGrp.PlaySound("postgame_honour_step"_hash);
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
    levelInfo.ShowStars(summary, true);
    summaryGrp.PlaySound("postgame_tally_total"_hash);
}

/// Once the count-up is over, between the enemies and the score rows.
void CampaignPostGameScreen::ToggleView()
{
    if (stage != 10)
        return;
    const bool wasShown = std::exchange(summaryShown, !summaryShown);
    goonGrid.SetVisible(wasShown);
    summaryGrp.SetVisible(summaryShown);
    goonGrid.PlaySound("navigate"_hash);
}
