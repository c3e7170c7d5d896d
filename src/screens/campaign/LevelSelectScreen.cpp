#include "screens/campaign/LevelSelectScreen.h"

#include "input/InputEvent.h"
#include "screens/frontend/ModalDialog.h"
#include "screens/frontend/UIHost.h"
#include "session/AppFlow.h"
#include "sim/core/LevelStartParams.h"
#include "ui/ScreenManager.h"
#include "util/Message.h"

namespace
{

constexpr float kBirdsHold = 0.4f; // Of the flight: the birds wait before they set off.

} // namespace

LevelSelectScreen::LevelSelectScreen(cUIHost& host, const sLevelStartParams& params)
    : UI::Form(host.GetManager()), host(host), params(params)
{
    LoadScreen(kLayout);
    InstallCallbacks();
    BindWidgets();
    BuildDialogs();
    BuildBirdsTween();
}

LevelSelectScreen::~LevelSelectScreen()
{
    if (listening)
        cAppFlow::Instance().GetMessageBus().RemoveListener(listenerId);
}

void LevelSelectScreen::InstallCallbacks()
{
    backBtn.onClick = [this](UI::Button&, const Input::sInputEvent&) { GetManager().DeactivateForm(GetScreenId()); };
    selectBtn.onClick = [this](UI::Button&, const Input::sInputEvent& event) { OnSelectPressed(event); };
    restartBtn.onClick = [this](UI::Button&, const Input::sInputEvent& event) { OnRestartPressed(event); };
    leaderboardBtn.onClick = [this](UI::Button&, const Input::sInputEvent& event) { OnLeaderboardPressed(event); };
    prevCampaignBtn.onClick = [this](UI::Button&, const Input::sInputEvent&) { PrevCampaign(); };
    nextCampaignBtn.onClick = [this](UI::Button&, const Input::sInputEvent&) { NextCampaign(); };
    prevWorldBtn.onClick = [this](UI::Button&, const Input::sInputEvent&) { OnPrevWorldPressed(); };
    nextWorldBtn.onClick = [this](UI::Button&, const Input::sInputEvent&) { OnNextWorldPressed(); };
    selector.onWorldChanged = [this](std::int32_t, std::int32_t) { OnWorldChanged(); };
    selector.onSelectionChanged = [this](std::int32_t, std::int32_t) { RefreshLevelInfo(); };
    selector.onItemActivated = [this](std::int32_t oldItem, std::int32_t newItem) {
        OnItemActivated(oldItem, newItem);
    };
}

void LevelSelectScreen::BindWidgets()
{
    BindWidget(backBtn, "infoBar.backBtn");
    BindWidget(selectBtn, "infoBar.selectBtn");
    BindWidget(restartBtn, "infoBar.restartBtn");
    BindWidget(leaderboardBtn, "infoBar.leaderboardBtn");
    BindWidget(prevCampaignBtn, "infoBar.prevCampaignBtn");
    BindWidget(nextCampaignBtn, "infoBar.nextCampaignBtn");
    BindWidget(campaignIcon, "infoBar.campaignIcon");
    BindWidget(title, "title");
    if (BindWidget(prevWorldGrp, "prevWorldGrp"))
        prevWorldGrp.BindChild(prevWorldName, "name"), prevWorldGrp.BindChild(prevWorldBtn, "button");
    if (BindWidget(nextWorldGrp, "nextWorldGrp"))
        nextWorldGrp.BindChild(nextWorldName, "name"), nextWorldGrp.BindChild(nextWorldBtn, "button");
    if (BindWidget(infoBox, "infoBar.infoBox"))
        infoBox.BindChild(infoName, "name"), infoBox.BindChild(infoDesc, "desc");
    BindWidget(scoreBox, "infoBar.infoBox.scoreInfoBox");
    summaryWidget.Bind("infoBar.infoBox.scoreInfoBox", *this);
    BindWidget(birds, "birds");
    selector.Bind(*this);
    infoBoxLeft = infoBox.GetAbsolutePosition().x;
    infoBoxRight = 1.0f - infoBoxLeft;
}

void LevelSelectScreen::BuildDialogs()
{
    restartDialog = std::make_unique<ModalDialog>(host, LocString::FromStringID("#levelselect_confirm_restart_title"),
                                                  LocString::FromStringID("#levelselect_confirm_restart_text"),
                                                  ModalDialog::kYesNoNo);
    cautionDialog = std::make_unique<ModalDialog>(host, LocString::FromStringID("#continue"),
                                                  LocString::FromStringID("#dlc_caution_msg"), ModalDialog::kYesNoNo);
    for (ModalDialog* dialog : {restartDialog.get(), cautionDialog.get()})
        dialog->SetCallback([this](std::int32_t answer) { OnConfirm(answer); });
}

void LevelSelectScreen::BuildBirdsTween()
{
    birdsTween.duration = kBirdsDuration;
    const Vect2 start = birds.GetAbsolutePosition();
    UI::Widget birdsEnd;
    const Vect2 end = BindWidget(birdsEnd, "birdsEnd") ? birdsEnd.GetAbsolutePosition() : start;
    birdsTween.position.AddKey(0.0f, start);
    birdsTween.position.AddKey(kBirdsHold, start);
    birdsTween.position.AddKey(1.0f, end);
    birdsTween.time = 0.0f;
}

void LevelSelectScreen::OnActivated()
{
    listenerId = cAppFlow::Instance().GetMessageBus().AddListener([this](const sMessage& m) { OnAppMessage(m); });
    listening = true;
    if (IsPrimaryUser())
        selectBtn.SetFocus();
    else if (UI::Screen* screen = GetScreen())
        screen->SetFocus(nullptr);
    birdsTween.Apply(birds, 0.0f);
}

void LevelSelectScreen::OnDeactivated()
{
    if (listening)
        cAppFlow::Instance().GetMessageBus().RemoveListener(listenerId);
    listening = false;
    selector.Clear();
}

void LevelSelectScreen::Update(float dt)
{
    selector.Update(dt);
    MoveInfoBox();
    UpdateBirds(dt);
}

/// The box crosses to the mirrored side as the selection moves right.
void LevelSelectScreen::MoveInfoBox() const
{
    UI::WidgetInstance* box = infoBox.GetInstance();
    if (!box)
        return;
    const float e = std::clamp(selector.GetScroll(), 0.0f, 1.0f);
    const Vect2 at = infoBox.GetAbsolutePosition();
    const float x = (1.0f - e) * infoBoxLeft + e * infoBoxRight;
    box->SetPosition(box->GetPosition() + Vect2{x - at.x, 0.0f});
}

/// The flight repeats every 20 s, holding still for its first 8.
void LevelSelectScreen::UpdateBirds(float dt)
{
    birdsTween.time += dt;
    birdsTween.Apply(birds, 0.0f);
    if (birdsTween.duration < birdsTween.time)
        birdsTween.time = 0.0f;
}

void LevelSelectScreen::OnAppMessage(const sMessage& message)
{
    switch (message.type)
    {
    case MessageType::ContentAdded:
    case MessageType::ContentRemoved:
        if (campaignIndex >= 0 && std::size_t(campaignIndex) < CampaignManager::Instance().GetCampaigns().size())
        {
            Prepare(user, CampaignManager::Instance().GetCampaigns()[std::size_t(campaignIndex)].name);
            RefreshCampaignHints();
        }
        else
            NextCampaign();
        return;
    case MessageType::LoadFinished:
        Prepare(message.arguments[0], campaignKey);
        return;
    default:
        return;
    }
}

std::int32_t LevelSelectScreen::Mode() const
{
    return std::max(0, std::int32_t(params.playMode));
}
