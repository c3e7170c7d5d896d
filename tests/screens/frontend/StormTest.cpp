#include "profile/ProfileManager.h"
#include "screens/campaign/GameScreen.h"
#include "screens/frontend/AboutDialog.h"
#include "screens/frontend/CommentaryGridScreen.h"
#include "screens/frontend/CommentaryScreen.h"
#include "screens/frontend/ControlsScreen.h"
#include "screens/frontend/CreditsScreen.h"
#include "screens/frontend/FrontEndStage.h"
#include "screens/frontend/GammaSettingsDialog.h"
#include "screens/frontend/HelpOptionsDialog.h"
#include "screens/frontend/HowToPlayScreen.h"
#include "screens/frontend/LeaderboardsScreen.h"
#include "screens/frontend/ModalDialog.h"
#include "screens/frontend/PauseDialog.h"
#include "screens/frontend/PromotedGamesScreen.h"
#include "screens/frontend/SandboxPostGameScreen.h"
#include "screens/frontend/SaveLoadDialog.h"
#include "screens/frontend/ScrollsScreen.h"
#include "screens/frontend/SettingsDialog.h"
#include "screens/frontend/SkipMovieDialog.h"
#include "screens/frontend/TickerOverlay.h"
#include "screens/frontend/TitleScreen.h"
#include "screens/frontend/UnlockAcquiredScreen.h"
#include "screens/frontend/extras/StandInBrowser.h"
#include "screens/frontend/map/MapDialog.h"
#include "support/screens/TestAppFlow.h"
#include "util/Message.h"
#include "util/StartupOptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

namespace
{

using Input::EventKind;

/// Shows the shared dialog in all its kinds, offers the skip question input, and sends the host every sort of
/// message in between; whatever happens, each closing answers once and the host still works afterwards.
void Storm(FrontEndStage& stage)
{
    std::mt19937 random(26);
    SkipMovieDialog skip(*stage.host, true);
    int shown = 0;
    int answered = 0;
    const auto count = [&](std::int32_t) { ++answered; };
    for (int step = 0; step < 10000; ++step)
    {
        if (!stage.host->IsModalDialogOpen() && step % 50 == 0)
        {
            ++shown;
            if (step % 150 == 0)
                stage.host->ShowYesNoDialog({}, {}, count, std::int32_t(random() % 6) - 1, 2.0f);
            else if (step % 100 == 0)
                stage.host->ShowBusyDialog({}, {}, count, std::int32_t(random() % 6) - 1);
            else
                stage.host->ShowOkDialogCallback({}, {}, count, std::int32_t(random() % 6) - 1);
        }
        const Input::sInputEvent event = FrontEndStage::RandomEvent(random);
        if (random() % 4 == 0)
            skip.OfferInput(event);
        else if (random() % 50 == 0)
            stage.host->OnMessage(sMessage(MessageType(random() % 60), std::int32_t(random()), 0));
        else
            stage.Send(event);
        if (step % 7 == 0)
            stage.Update(0.1f);
    }
    stage.host->CloseModalDialog();
    stage.Update();
    EXPECT_EQ(answered, shown);
}

TEST(Storm, TheDialogsTakeAnyInputAndMessage)
{
    FrontEndStage stage;
    Storm(stage);

    bool closed = false;
    stage.host->ShowOkDialogCallback(
        {}, {}, [&](std::int32_t result) { closed = result == 1; }, std::int32_t(Input::kKeyboardSlot));
    stage.Update();
    stage.TapKey(Input::KeyId::Enter);
    stage.Update();
    EXPECT_TRUE(closed);
}

TEST(Storm, WithoutTheirLayoutsTheDialogsShowNothingAndBreakNothing)
{
    FrontEndStage stage(FrontEndStage::Data::None);
    stage.host->ShowOkDialog({}, {}, 0);
    stage.Update();
    EXPECT_FALSE(stage.host->IsModalDialogOpen());
    SkipMovieDialog skip(*stage.host, true);
    EXPECT_TRUE(skip.OfferInput({.kind = EventKind::KeyPress, .key = 2}));
    for (int step = 0; step < 200; ++step)
        stage.Send({.kind = EventKind::KeyPress, .key = std::uint32_t(step % 90)});
    stage.Draw();
}

/// A screen made over the host, to be shown and stormed. It may keep its owner alive with it.
struct sStormScreen
{
    const char* name;
    std::function<std::shared_ptr<UI::Form>(cUIHost&)> make;
};

template <class Kind>
sStormScreen Stormed(const char* name)
{
    return {name, [](cUIHost& host) { return std::make_unique<Kind>(host); }};
}

/// The map opens over the game screen that it pauses and hides; the two come and go together.
sStormScreen StormedMap()
{
    struct sMapOverGame
    {
        explicit sMapOverGame(cUIHost& host) : game(host), map(host, game) {}

        cSandboxGameScreen game;
        MapDialog map;
    };
    return {"map", [](cUIHost& host) {
                const auto both = std::make_shared<sMapOverGame>(host);
                return std::shared_ptr<UI::Form>(both, &both->map);
            }};
}

const sStormScreen kScreens[] = {
    Stormed<HowToPlayScreen>("how to play"),
    Stormed<CreditsScreen>("credits"),
    Stormed<AboutDialog>("about"),
    Stormed<PromotedGamesScreen>("promoted games"),
    Stormed<SandboxPostGameScreen>("sandbox results"),
    Stormed<HelpOptionsDialog>("help options"),
    Stormed<SettingsDialog>("settings"),
    Stormed<ControlsScreen>("controls"),
    Stormed<GammaSettingsDialog>("gamma"),
    Stormed<TitleScreen>("title and main menu"),
    Stormed<TickerOverlay>("ticker"),
    Stormed<SaveLoadDialog>("save prompts"),
    {"pause menu", [](cUIHost& host) { return std::make_unique<PauseDialog>(host, nullptr); }},
    Stormed<UnlockAcquiredScreen>("unlock notice"),
    Stormed<CommentaryGridScreen>("commentary browser"),
    Stormed<CommentaryScreen>("commentary popup"),
    Stormed<ScrollsScreen>("scrolls"),
    Stormed<LeaderboardsScreen>("leaderboards"),
    StormedMap(),
};

/// Shows the screen again whenever it has closed, and sends it any input and message, through the host and the
/// application's bus, with updates and frames between.
void StormScreen(FrontEndStage& stage, UI::Form& form)
{
    std::mt19937 random(26);
    for (int step = 0; step < 10000; ++step)
    {
        if (!form.IsScreenActive() && step % 100 == 0)
        {
            form.SetController(std::int32_t(random() % 6) - 1);
            stage.host->GetManager().ActivateForm(form.GetScreenId());
        }
        if (random() % 50 == 0)
        {
            const sMessage message(MessageType(random() % 60), std::int32_t(random()), 0);
            stage.host->OnMessage(message);
            for (AppMessageBus* bus : {&stage.bus, &cAppFlow::Instance().GetMessageBus()})
            {
                bus->Post(message);
                bus->Dispatch();
            }
        }
        else
            stage.Send(FrontEndStage::RandomEvent(random));
        if (step % 7 == 0)
            stage.Update(0.1f);
        if (step % 400 == 0)
            stage.Draw(0.1f);
    }
}

TEST(Storm, EveryScreenTakesAnyInputAndMessage)
{
    for (const FrontEndStage::Data data : {FrontEndStage::Data::Game, FrontEndStage::Data::None})
        for (const sStormScreen& screen : kScreens)
        {
            SCOPED_TRACE(screen.name);
            FrontEndStage stage(data);
            TestAppFlow app;
            // The player's files in users/, for the screens that store settings.
            StartupOptions().platformServices = false;
            const ProfileManager profiles(app.bus);
            const StandInBrowser browser(stage.files.Root() / "bin");
            const std::shared_ptr<UI::Form> form = screen.make(*stage.host);
            StormScreen(stage, *form);
            stage.host->GetManager().DeactivateForm(form->GetScreenId());
            stage.Update();
            stage.Draw();
            StartupOptions().platformServices = true;
        }
}

} // namespace
