#include "game/campaignrun/CampaignRunParts.h"

#include "screens/campaign/CampaignGameScreen.h"
#include "screens/campaign/GameScreenOverlay.h"
#include "screens/frontend/TitleScreen.h"
#include "ui/widgets/Grid.h"

#include <stdexcept>
#include <string>

// What the campaign's road shows between its levels and over play.

namespace
{

constexpr std::string_view kModalDialog = "ModalDialog.dulo";
constexpr std::string_view kSkipDialog = "SkipMovieDialog.dulo";

} // namespace

bool CampaignRun::NextFromTheResults()
{
    CampaignPostGameScreen* results = Results();
    Expect(*this, results && IsActive(*results), "the results are not showing");
    Press(*results, "nextBtn");
    if (!parts->flow.levelStart)
        return false;
    TakeTheRequestedStart();
    return true;
}

bool CampaignRun::IsTitleShown() const
{
    const UI::Form* title = parts->host.GetTitleScreen();
    return title && title->IsScreenActive();
}

bool CampaignRun::IsShown(std::string_view form) const
{
    return std::ranges::any_of(parts->host.GetManager().GetActiveScreens(),
                               [&](const UI::Screen* screen) { return screen->GetDefinition().GetName() == form; });
}

bool CampaignRun::AreTheCreditsShown() const
{
    return IsShown("CreditsScreen.dulo");
}

void CampaignRun::WatchTheCredits()
{
    // The results' upload goes first, with its busy notice over everything.
    const auto uploaded = [&] {
        return Results()->GetUploadState() == CampaignPostGameScreen::Upload::Done && !IsShown(kModalDialog);
    };
    Expect(*this, FramesUntil(uploaded), "the results' upload never ended");
    for (const char* part : {"first movie", "scroll"})
    {
        TapKey(Input::KeyId::Escape);
        Expect(*this, IsShown(kSkipDialog), std::string("the credits' ") + part + " offered no skip");
        TapKey(Input::KeyId::Enter);
        Expect(*this, !IsShown(kSkipDialog), std::string("the credits' ") + part + " was not skipped");
    }
    const auto over = [&] { return !AreTheCreditsShown() || IsShown(kModalDialog); };
    Expect(*this, DrawnFramesUntil(over), "the credits' last movie never ended");
    // Its button takes the focus from the first key, and the press from the second.
    for (int tap = 0; tap < 3 && AreTheCreditsShown(); ++tap)
        TapKey(Input::KeyId::Enter);
    Expect(*this, FramesUntil([&] { return !AreTheCreditsShown(); }), "the credits never closed");
}

bool CampaignRun::IsHudOn() const
{
    const cGameScreen* screen = parts->host.GetGameScreen();
    const auto& active = parts->host.GetManager().GetActiveScreens();
    return screen && screen->IsScreenActive() && screen->GetOverlay().IsScreenActive() && !active.empty() &&
           (active.back() == screen->GetScreen() || active.back() == screen->GetOverlay().GetScreen());
}

bool CampaignRun::IsNoticePending() const
{
    auto* screen = dynamic_cast<cCampaignGameScreen*>(parts->host.GetGameScreen());
    if (!screen)
        return false;
    for (std::size_t panel = 0; panel < cCampaignGameScreen::kPanelCount; ++panel)
        if (screen->GetPanel(cCampaignGameScreen::Panel(panel)).Current())
            return true;
    return false;
}

void CampaignRun::ChooseOnTheLoadout(const LoadoutScreen& loadout, std::string_view wear)
{
    const std::size_t step = loadout.GetCurrentStep();
    const std::vector<LoadoutScreen::LoadoutItem>& items = loadout.GetItems(step);
    const cHashedString id(wear);
    const auto offered = [&](const LoadoutScreen::LoadoutItem& item) {
        return item.unlock.id == id && item.IsUsable();
    };
    const bool wanted = !wear.empty() && std::ranges::any_of(items, offered);
    const bool usable = std::ranges::any_of(items, &LoadoutScreen::LoadoutItem::IsUsable);
    const auto chosen = [&] {
        const cHashedString equipped = loadout.GetActiveSlots().at(step).equipped;
        return wanted ? equipped == id : equipped || !usable;
    };
    for (std::size_t row = 0; row < items.size() && !chosen(); ++row)
        TapKey(Input::KeyId::Right);
    Expect(*this, chosen(), "the loadout's step " + std::to_string(step) + " equipped nothing it was to");
}

void CampaignRun::Buy(const ShopScreen& shop, std::string_view id)
{
    for (std::size_t slot = 0; slot < ShopScreen::kCategorySlots; ++slot)
    {
        const std::vector<ShopScreen::ShopItem>& items = shop.GetItems(slot);
        const auto item = std::ranges::find_if(
            items, [&](const ShopScreen::ShopItem& each) { return each.unlock.id == cHashedString(id); });
        if (item == items.end())
            continue;
        auto* screen = dynamic_cast<UI::DuloScreen*>(shop.GetScreen());
        UI::WidgetList* container = nullptr;
        const std::string path = "grid" + std::to_string(slot);
        auto* grid = dynamic_cast<UI::DuloGrid*>(UI::FindWidgetByPath(path.c_str(), screen->GetRoots(), container));
        Expect(*this, grid != nullptr, "the shop has no " + path);
        screen->SetFocus(grid);
        grid->SetSelection(std::int32_t(item - items.begin()), 0, false);
        Frame();
        TapKey(Input::KeyId::Enter);
        TapKey(Input::KeyId::Enter);
        return;
    }
    Expect(*this, false, "the shop does not sell " + std::string(id));
}
