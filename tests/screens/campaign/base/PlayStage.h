#pragma once

#include "input/InputEvent.h"
#include "input/InputThread.h"
#include "screens/campaign/CampaignGameScreen.h"
#include "screens/frontend/UIHost.h"
#include "support/game/TestGame.h"
#include "support/gpu/Picture.h"
#include "support/screens/TestAppFlow.h"
#include "ui/SoundInterface.h"
#include "util/AppMessageBus.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// A level, the foundry unless named, played under its campaign screen, as the program plays it: the game steps the
/// screen once a frame and hands it its events and stops, and the UI host runs the screens. Only the clock and the
/// input are the test's.
class PlayStage : private UI::SoundInterface
{
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    /// Started by the stage, the level's start reaches the screen, as in the program.
    explicit PlayStage(std::string level = "foundry", TestGame::Start start = TestGame::Start::OnLoad);
    /// The level of these start parameters, such as another stage's with its quick save to resume from, started by
    /// the stage once the screen is up.
    explicit PlayStage(const sLevelStartParams& params);
    ~PlayStage() override;

    /// One frame of the program's loop: the game's step, then the screens'.
    void Frame(float dt = kFrame);
    void Frames(int count);
    void Send(const Input::sInputEvent& event);
    /// The release of the first key that the keyboard binds to the control.
    void ReleaseControl(Input::GameControl control);
    void Key(Input::EventKind kind, Input::KeyId key);
    void Raise(const Sim::cSimExternalEvent& event) const;
    /// The screens alone over black, and what `over` draws over them, read back.
    Picture DrawScreens(const std::function<void()>& over = {});

    cCampaignGameScreen& Screen() const { return static_cast<cCampaignGameScreen&>(*host->GetGameScreen()); }
    LocalGame& Game() const { return game.Game(); }
    std::vector<std::string> TakeSounds() { return std::exchange(sounds, {}); }

    TestGame game;
    TestAppFlow flow;
    AppMessageBus& bus = flow.bus; ///< The application's, which the input posts on too, as in the program.
    std::optional<Input::cInputThreadPC> input;
    std::optional<cUIHost> host;

private:
    void Open(TestGame::Start start);
    void PlaySound(const char* soundName) override { sounds.emplace_back(soundName); }
    void SetEnabled(bool /*enabled*/) override {}

    std::vector<std::string> sounds;
};
