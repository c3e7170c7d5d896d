#include "screens/campaign/CampaignGameScreen.h"
#include "screens/campaign/GameScreenOverlay.h"
#include "screens/campaign/TovakUIConfig.h"
#include "screens/frontend/FrontEndStage.h"
#include "sim/core/SimEvents.h"
#include "sim/output/GameEvents.h"
#include "sim/output/SoundEvents.h"
#include "sim/output/UIEvents.h"
#include "support/screens/TestAppFlow.h"
#include "ui/toolkit/UITestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace
{

using Input::EventKind;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kOdd[] = {0.0f, -1.0f, kNaN, std::numeric_limits<float>::infinity()};

/// One of every event that the in-game screens answer, with the times given.
std::vector<std::unique_ptr<Sim::cSimExternalEvent>> EveryEvent(float seconds)
{
    std::vector<std::unique_ptr<Sim::cSimExternalEvent>> events;
    for (std::int32_t kind = 0; kind <= 14; ++kind)
    {
        auto label = std::make_unique<Sim::cUILabelEvent>();
        label->kind = Sim::UILabelKind(kind);
        label->duration = label->fadeTime = seconds;
        label->text = LocString::FromText("text");
        label->image = "nothing"_hash;
        label->worldPosition = {seconds, seconds};
        events.push_back(std::move(label));
    }
    for (const bool in : {true, false})
    {
        auto slide = std::make_unique<Sim::cLetterBoxEvent>();
        slide->activate = in;
        slide->timeToTake = seconds;
        events.push_back(std::move(slide));
    }
    for (const std::uint32_t hash : {0x0C099E85u, 0x137D9920u, 0x324F12C6u, 0x88A564CDu, 0x4ADA73CFu, 0u})
        events.push_back(std::make_unique<Sim::cUIGenericEvent>(cHashedString{hash}));
    auto error = std::make_unique<Sim::cSimErrorEvent>();
    error->kind = Sim::cSimErrorEvent::kStateLoop;
    error->text = "bad";
    events.push_back(std::move(error));
    events.push_back(std::make_unique<Sim::cGenericFloaterEvent>());
    events.push_back(std::make_unique<Sim::cUIShowControllerEvent>());
    events.push_back(std::make_unique<Sim::cUIUpdateLabelEvent>());
    events.push_back(std::make_unique<Sim::cScoreChangedEvent>());
    events.push_back(std::make_unique<Sim::cSoundEvent>());
    events.push_back(std::make_unique<Sim::cUnlockItemEvent>());
    events.push_back(std::make_unique<Sim::cObjectiveProgressEvent>());
    events.push_back(std::make_unique<Sim::cShowCommentaryEvent>());
    events.push_back(std::make_unique<Sim::cShowUnlockAcquiredEvent>());
    return events;
}

struct BadInputTest : testing::Test
{
    explicit BadInputTest(FrontEndStage::Data data = FrontEndStage::Data::None) : stage(data) {}

    /// Every event, input and update, at each odd time.
    void DriveEverything(cGameScreen& screen)
    {
        UI::cScreenManager& manager = stage.host->GetManager();
        manager.ActivateForm(screen.GetScreenId());
        stage.Update();
        // A screen whose layout is missing never becomes active; its owner's calls still reach it.
        const bool activates = screen.IsScreenActive();
        if (!activates)
            screen.OnActivated();
        for (const float seconds : kOdd)
        {
            for (const auto& event : EveryEvent(seconds))
                screen.OnExternalEvent(*event);
            for (const auto kind : {EventKind::KeyPress, EventKind::KeyRelease, EventKind::PadPress,
                                    EventKind::PadRelease, EventKind::PointerPress, EventKind::PointerRelease})
                for (std::uint32_t key = 0; key < 100; key += 3)
                    stage.Send({.kind = kind, .user = 0, .slot = 0, .key = key});
            screen.FadeIn(seconds);
            screen.FadeOut(seconds);
            screen.PostViewRect({seconds, seconds}, {seconds, seconds});
            screen.FrameUpdate(seconds, {{seconds, seconds}, {seconds, seconds}});
            screen.FrameUpdate(seconds, {{0.0f, 0.0f}, {1280.0f, 720.0f}});
            stage.Update(seconds);
            stage.Update();
            EXPECT_TRUE(std::isfinite(screen.GetHudAlpha()));
            EXPECT_TRUE(std::isfinite(screen.GetOverlay().GetLetterbox().Value()));
        }
        screen.SetPaused(true);
        screen.SetPaused(false);
        screen.StopAll();
        stage.Draw();
        if (activates)
            manager.DeactivateForm(screen.GetScreenId());
        else
            screen.OnDeactivated();
        stage.Update();
    }

    FrontEndStage stage;
    TestAppFlow flow;
};

TEST_F(BadInputTest, ScreensWithoutTheirLayoutsTakeEveryEventInputAndUpdate)
{
    cCampaignGameScreen campaign(*stage.host);
    DriveEverything(campaign);
    cSandboxGameScreen sandbox(*stage.host);
    DriveEverything(sandbox);
}

TEST_F(BadInputTest, ScreensOnLayoutsWithNoElementsAndABadConfigurationTakeEverything)
{
    InstallLayout(stage.files, "campaignscreen.dulo", "");
    InstallLayout(stage.files, "gamescreenoverlay.dulo", "");
    stage.files.Write("uiconfig.lua", R"lua(general = { floater_duration = 0,
        inventory_selector_vanish_delay = -3, item_cooldown_flash_time = "soon", alert_marker_arrow = 7,
        alert_marker_alerted = "" })lua");
    UI::TovakUIConfig config;
    cCampaignGameScreen campaign(*stage.host);
    DriveEverything(campaign);
    EXPECT_TRUE(campaign.GetAlertMarkers().Markers().empty());
}

TEST_F(BadInputTest, AScreenDestroyedWhileActiveLeavesNoListenerBehind)
{
    InstallLayout(stage.files, "campaignscreen.dulo", "");
    InstallLayout(stage.files, "gamescreenoverlay.dulo", "");
    {
        cCampaignGameScreen campaign(*stage.host);
        stage.host->GetManager().ActivateForm(campaign.GetScreenId());
        stage.Update();
        ASSERT_TRUE(campaign.IsScreenActive());
    }
    for (const MessageType type : {MessageType::ToggleHud, MessageType::OverlayActivated, MessageType::SettingsChanged,
                                   MessageType::ControllersChanged, MessageType::ContentAdded})
        stage.bus.Post(sMessage(type, 1));
    stage.bus.Dispatch();
    stage.Update();
}

} // namespace
