#include "BenchSupport.h"

#include "presentation/cinematics/Choreographer.h"
#include "screens/campaign/CampaignGameScreen.h"
#include "screens/campaign/TovakUIConfig.h"
#include "session/GameSimInterface.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/SimEvents.h"
#include "sim/core/Simulation.h"
#include "sim/core/SpawnRecord.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "sim/output/UIEvents.h"
#include "sim/perception/StealthComponent.h"
#include "support/game/TestGame.h"
#include "ui/DuloScreen.h"
#include "util/AppMessageBus.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace
{

constexpr int kCrowd = 20;
constexpr Sim::sViewRect kView{{0.0f, 0.0f}, {1280.0f, 720.0f}};

/// The foundry under its campaign screen, with a busy HUD: guards watching from off screen, floaters in the air,
/// every notice panel showing and the item selector open.
struct BusyHud
{
    BusyHud()
    {
        StartupOptions().noController = true;
        input.emplace(bus);
        host.emplace(*input, nullptr);
        flow.game = &game.Game();
        flow.state = AppState::Playing;
        host->MakeGameScreen(game.Game().GetStartParams());
        host->GetManager().ActivateForm(Screen().GetScreenId());
        game.Game().GetSimInterface().SetEventObserver(
            [this](const Sim::cSimExternalEvent& event) { Screen().OnExternalEvent(event); });
        Presentation::Choreographer::Instance().Skip();
        host->Update(0.0f);
        Screen().SetHudFlags(ProfileSettings{});
        Crowd();
        game.Step();
        UI::TovakUIConfig::Instance().general.floaterDuration = 1.0e6f;
        UI::TovakUIConfig::Instance().general.inventorySelectorVanishDelay = 1.0e6f;
        Fill();
    }

    ~BusyHud()
    {
        game.Game().GetSimInterface().SetEventObserver({});
        host.reset();
        input.reset();
        StartupOptions().noController = false;
    }

    cCampaignGameScreen& Screen() const { return static_cast<cCampaignGameScreen&>(*host->GetGameScreen()); }

    /// Guards far off to the left, each watching the player.
    void Crowd()
    {
        Sim::cSimulation& simulation = game.Simulation();
        Sim::cGameItem& player = *simulation.GetPlayerItem(0);
        for (int i = 0; i < kCrowd; ++i)
        {
            Sim::cGameItem* guard = simulation.GetRegistry().SpawnItem("guard"_hash, Sim::sSpawnRecord{});
            guard->PlaceInState(player.GetPosition() + Vect2{-3000.0f - 100.0f * float(i), 0.0f}, {});
            player.GetStealth()->AddObserver(*guard);
            guards.push_back(guard->GetId());
        }
    }

    void Fill()
    {
        for (int i = 0; i < kCrowd; ++i)
        {
            Sim::cGenericFloaterEvent floater;
            floater.text = LocString::FromText("Hm?");
            floater.position = {float(i) * 40.0f, 300.0f};
            game.Simulation().SendExternalEvent(floater);
        }
        HudNotification notice;
        notice.title = LocString::FromText("Notice");
        notice.displayTime = 1.0e6f;
        for (const auto panel : {cCampaignGameScreen::kUnlockPanel, cCampaignGameScreen::kObjectivePanel,
                                 cCampaignGameScreen::kSealPanel, cCampaignGameScreen::kStyleUnlockPanel})
            Screen().GetPanel(panel).Enqueue(notice);
        const Input::sInputEvent wheel{.kind = Input::EventKind::Wheel, .key = Input::kWheelDown, .value = 1.0f};
        host->GetManager().HandleInput(wheel);
    }

    /// Stands the crowd on the far end of the street, off screen but on the ground, watching still.
    void StandCrowdOnTheStreet() const
    {
        for (std::size_t i = 0; i < guards.size(); ++i)
            game.Simulation().FindGameItem(guards[i])->PlaceInState({9400.0f + 40.0f * float(i), 530.0f}, {});
    }

    TestGame game{TestGame::Graphics::On};
    std::vector<Sim::ItemId> guards;
    TestAppFlow flow;
    AppMessageBus bus;
    std::optional<Input::cInputThreadPC> input;
    std::optional<cUIHost> host;
};

/// One frame of the campaign screen and its overlay; the floaters live for ever and the selector stays open.
void HudUpdate(benchmark::State& state)
{
    BusyHud hud;
    for (auto _ : state)
    {
        hud.Screen().FrameUpdate(1.0f / 60.0f, kView);
        hud.host->Update(1.0f / 60.0f);
    }
    state.counters["markers"] = double(hud.Screen().GetAlertMarkers().Markers().size());
    const auto& roots = dynamic_cast<UI::DuloScreen&>(*hud.Screen().GetScreen()).GetRoots();
    state.counters["floaters"] =
        double(std::ranges::count_if(roots, [](const auto& root) { return root->IsMadeFromTemplate(); }));
    state.counters["panels"] = double(hud.Screen().GetPanel(cCampaignGameScreen::kSealPanel).showing);
}
BENCHMARK(HudUpdate)->Name("hud/update")->Unit(benchmark::kMicrosecond);

/// The street of "game/frame", stepped and drawn as the program does it, with the busy HUD over it.
void FrameWithHud(benchmark::State& state)
{
    BusyHud hud;
    TestGame& game = hud.game;
    cGameScreen& screen = hud.Screen();
    game.Game().SetScreenHooks({[&screen](float dt, const Sim::sViewRect& view) { screen.FrameUpdate(dt, view); },
                                [&screen] { screen.StopAll(); }});
    game.SetUIDraw([&hud](float dt, const Replay::sReplayPacket* packet) { hud.host->Render(dt, packet); });
    game.Simulation().GetPlayerItem()->PlaceInState({1220.0f, 530.0f}, {});
    hud.StandCrowdOnTheStreet();
    const auto frame = [&] {
        game.Step();
        hud.host->Update(1.0f / 60.0f);
        game.Render();
    };
    TimeFrames(state, frame);
    state.counters["markers"] = double(hud.Screen().GetAlertMarkers().Markers().size());
    game.Game().SetScreenHooks({});
    game.SetUIDraw({});
}
BENCHMARK(FrameWithHud)->Name("game/frame/hud")->Iterations(60)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
