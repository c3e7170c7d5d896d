#include "screens/campaign/base/PlayStage.h"

#include "input/KeyIds.h"
#include "rendering/device/Graphics.h"
#include "rendering/device/RenderState.h"
#include "session/GameSimInterface.h"
#include "sim/core/Simulation.h"
#include "support/screens/HostInput.h"
#include "util/StartupOptions.h"

#include <stdexcept>
#include <utility>

PlayStage::PlayStage(std::string level, TestGame::Start start) : game(TestGame::Graphics::On, std::move(level), start)
{
    Open(start);
}

PlayStage::PlayStage(const sLevelStartParams& params) : game(TestGame::Graphics::On, params, TestGame::Start::ByCaller)
{
    Open(TestGame::Start::ByCaller);
}

void PlayStage::Open(TestGame::Start start)
{
    StartupOptions().noController = true;
    input.emplace(bus);
    host.emplace(*input, static_cast<UI::SoundInterface*>(this));
    flow.game = &Game();
    flow.state = AppState::Playing;
    host->MakeGameScreen(Game().GetStartParams());
    cGameScreen& screen = *host->GetGameScreen();
    screen.SetController(host->GetCurrentController());
    host->GetManager().ActivateForm(screen.GetScreenId());
    Game().SetScreenHooks({[&screen](float dt, const Sim::sViewRect& view) { screen.FrameUpdate(dt, view); },
                           [&screen] { screen.StopAll(); }});
    Game().GetSimInterface().SetEventObserver(
        [&screen](const Sim::cSimExternalEvent& event) { screen.OnExternalEvent(event); });
    if (start == TestGame::Start::ByCaller)
        Game().Start();
    host->Update(0.0f);
}

PlayStage::~PlayStage()
{
    Game().SetScreenHooks({});
    Game().GetSimInterface().SetEventObserver({});
    host->OnPlayEnded();
    host->Update(0.0f);
    host.reset();
    input.reset();
    StartupOptions().noController = false;
}

void PlayStage::Frame(float dt)
{
    bus.Dispatch();
    Game().FrameStep(dt);
    host->Update(dt);
}

Picture PlayStage::DrawScreens(const std::function<void()>& over)
{
    FGraphics::BeginFrame();
    FGraphics::Clear(kBlack);
    FGraphics::SetBlendMode(FGraphics::BlendMode::Alpha);
    host->GetManager().Draw(0.0f, nullptr);
    if (over)
        over();
    Picture screen = Picture::OfBackBuffer();
    FGraphics::EndFrame();
    return screen;
}

void PlayStage::Frames(int count)
{
    for (int frame = 0; frame < count; ++frame)
        Frame();
}

void PlayStage::Send(const Input::sInputEvent& event)
{
    SendInput(*host, event);
}

void PlayStage::Key(Input::EventKind kind, Input::KeyId key)
{
    Send(KeyboardEvent(kind, key));
}

void PlayStage::ReleaseControl(Input::GameControl control)
{
    constexpr std::uint32_t kLastKey = 160;
    for (std::uint32_t key = 1; key < kLastKey; ++key)
    {
        const Input::sInputEvent event{.kind = Input::EventKind::KeyRelease, .slot = Input::kKeyboardSlot, .key = key};
        if (input->GetControlForInputEvent(event) == control)
            return Send(event);
    }
    throw std::runtime_error("no key is bound to the control");
}

void PlayStage::Raise(const Sim::cSimExternalEvent& event) const
{
    Game().GetSimulation().SendExternalEvent(event);
}
