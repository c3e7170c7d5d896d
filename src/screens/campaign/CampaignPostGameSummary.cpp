#include "profile/CampaignManager.h"
#include "profile/ProfileManager.h"
#include "screens/campaign/CampaignPostGameScreen.h"
#include "ui/WidgetInstance.h"
#include "ui/widgets/Image.h"

#include <algorithm>

namespace
{

constexpr Colour32 kGoldColour = LevelSummaryWidget::kGoldColour;
constexpr Colour32 kGrey{127, 127, 127, 255};
constexpr cHashedString kHonourFormat{0x5CDA7A4A};
/// Icons of 10 start once a row counts more than this.
constexpr std::uint32_t kTensFrom = 35;

const CampaignManager::sLevel* FindLevel(cHashedString id)
{
    return CampaignManager::Exists() ? CampaignManager::Instance().FindLevel(id) : nullptr;
}

} // namespace

/// The level's name and standing, which already holds this run; its stars stay unlit until the total is in.
void CampaignPostGameScreen::ShowLevelInfo()
{
    const CampaignManager::sLevel* level = FindLevel(params.levelId);
    ProfileSaveData saveData;
    ReadPlayerSaveData(saveData);
    LevelSummary::Build(nullptr, summary, saveData, std::int32_t(params.playMode), params.levelId, &record);
    levelInfo.Show(summary);
    levelInfo.ShowStars(summary, false);
    runningTotal = record.score - std::int32_t(result.bonusTotal);
    ShowRunningTotal();
    if (level)
    {
        levelNameTxt.SetText(level->name);
        honourCountTxt.SetText(
            LocString::Format(LocString::LocStringByHash(kHonourFormat), 0, LevelSummary::kFullHonour));
    }
    else
        levelNameTxt.SetText(LocString::FromText(params.levelName.c_str()));
    scoreGrp.SetVisible(summary.hasGrades);
    levelHonor.SetVisible(summary.hasGrades);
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
    row.bonusPer.SetText(
        LocString::Format(LocString::FromStringID("#postgame_format_multiplier"), per, std::int32_t(icons)));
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
        image.ShowImage(cHashedString(std::to_string(worth)));
    }
}
