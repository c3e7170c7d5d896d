#include "screens/campaign/LevelSelectScreen.h"
#include "ui/Screen.h"

namespace
{

constexpr cHashedString kLockedName{0x016E860Au};   // "locked"
constexpr cHashedString kContinueText{0x8D637B0Fu}; // The quick save goes on.
constexpr cHashedString kPlayText{0xF337D81Cu};
constexpr Colour32 kPlainColour{255, 255, 255, 255};

LocString HintText(const wchar_t* glyph, const CampaignManager::sCampaign& campaign)
{
    return LocString::Printf(L"%ls%ls", glyph, campaign.displayName.c_str());
}

} // namespace

void LevelSelectScreen::RefreshWorldLabels()
{
    const auto& worlds = selector.GetWorlds();
    const std::int32_t current = selector.GetCurrentWorldIndex();
    const LevelSelector::sWorld* world = selector.GetCurrentWorld();
    title.SetText(world ? world->name : LocString());
    prevWorldGrp.SetVisible(world && current > 0);
    if (world && current > 0)
        prevWorldName.SetText(worlds[std::size_t(current - 1)].name);
    const bool hasNext = world && std::size_t(current) + 1 < worlds.size();
    nextWorldGrp.SetVisible(hasNext);
    if (hasNext)
        nextWorldName.SetText(worlds[std::size_t(current) + 1].name);
}

void LevelSelectScreen::RefreshLevelInfo()
{
    const sLevelEntry* entry = SelectedEntry();
    infoBox.SetVisible(entry != nullptr);
    if (!entry)
        return;
    if (entry->locked)
    {
        infoName.SetText(LocString::LocStringByHash(kLockedName));
        infoDesc.SetText(LocString());
        scoreBox.SetVisible(false);
    }
    else
        ShowSummary(*entry);
    const bool everything = !entry->locked && summary.honour == LevelSummary::kFullHonour;
    const Colour32 colour = everything ? LevelSummaryWidget::kGoldColour : kPlainColour;
    infoName.SetColour(colour);
    infoDesc.SetColour(colour);
    RefreshSelectButton(*entry);
}

void LevelSelectScreen::ShowSummary(const sLevelEntry& entry)
{
    infoName.SetText(entry.level->name);
    infoDesc.SetText(entry.level->description);
    scoreBox.SetVisible(true);
    LevelSummary::Build(nullptr, summary, saveData, Mode(), entry.level->id, nullptr);
    summaryWidget.Show(summary);
}

void LevelSelectScreen::RefreshSelectButton(const sLevelEntry& entry)
{
    selectBtn.SetText(LocString::LocStringByHash(entry.hasSave ? kContinueText : kPlayText));
    const bool restartFocused = restartBtn.HasFocus();
    restartBtn.SetVisible(entry.hasSave);
    if (!entry.hasSave && restartFocused)
        selectBtn.SetFocus();
}

/// The buttons do not wrap round; the triggers do.
void LevelSelectScreen::RefreshCampaignHints()
{
    for (const UI::Button* button : {&prevCampaignBtn, &nextCampaignBtn})
        button->SetVisible(false), button->SetEnabled(false);
    campaignIcon.SetVisible(false);
    const auto& campaigns = CampaignManager::Exists() ? CampaignManager::Instance().GetCampaigns()
                                                      : std::vector<CampaignManager::sCampaign>{};
    if (campaigns.size() < 2 || campaignIndex < 0)
        return;
    const auto at = std::size_t(campaignIndex);
    if (at + 1 < campaigns.size())
    {
        nextCampaignBtn.SetText(HintText(L"|RT ", campaigns[at + 1]));
        nextCampaignBtn.SetVisible(true), nextCampaignBtn.SetEnabled(true);
    }
    if (at > 0)
    {
        prevCampaignBtn.SetText(HintText(L"|LT ", campaigns[at - 1]));
        prevCampaignBtn.SetVisible(true), prevCampaignBtn.SetEnabled(true);
    }
    campaignIcon.SetVisible(HasUnplayedCampaignAfter());
}

/// A later campaign whose first level has no score yet in this mode.
bool LevelSelectScreen::HasUnplayedCampaignAfter() const
{
    const auto& campaigns = CampaignManager::Instance().GetCampaigns();
    for (std::size_t i = std::size_t(campaignIndex) + 1; i < campaigns.size(); ++i)
    {
        const auto& levels = campaigns[i].levels;
        if (!levels.empty() && CampaignManager::Instance().FindLevel(levels.front().level) &&
            !saveData.GetLevelScore(levels.front().level.value, nullptr, Mode()))
            return true;
    }
    return false;
}
