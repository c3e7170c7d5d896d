#include "game/Playthrough.h"

#include "session/GameSimInterface.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/output/SoundEvents.h"
#include "support/gpu/Picture.h"
#include "support/sim/StateHash.h"
#include "util/StringUtil.h"

#include <cstdlib>

using enum Input::GameControl;

namespace
{

constexpr int kFullJump = 20;
/// Drawing every tick would take minutes where there is no GPU.
constexpr std::size_t kTicksPerPicture = 30;

bool Has(const Sim::cGameItem& item, cHashedString key)
{
    sValue value;
    item.GetValue(key, value);
    return value.AsBool();
}

} // namespace

Playthrough::Playthrough(TestGame::Graphics graphics)
    : game(graphics), pilot(game.Simulation(), [this](const Input::sControllerState& record) { Step(record); }),
      draws(graphics == TestGame::Graphics::On)
{
    game.Simulation().SetItemEventObserver([this](const Sim::cGameItem&, cHashedString event) { ++events[event]; });
    game.Game().GetSimInterface().SetEventObserver([this](const auto& event) { OnExternalEvent(event); });
}

Playthrough::~Playthrough()
{
    game.Unload(); // While the records that it reports to are still there.
}

void Playthrough::Step(const Input::sControllerState& controller)
{
    game.Step(controller);
    hashes.push_back(HashState(game.Simulation()));
    if (!draws || hashes.size() % kTicksPerPicture != 0)
        return;
    game.Render();
    if (const char* folder = std::getenv("VANTOREL_PICTURES"))
        Picture::OfBackBuffer().SavePng(Util::Format("%s/%05zu.png", folder, hashes.size()));
}

void Playthrough::OnExternalEvent(const Sim::cSimExternalEvent& event)
{
    if (const auto* music = event.As<Sim::cMusicEvent>(); music && music->command == Sim::MusicCommand::Play)
        if (!music->name.empty() && (cues.empty() || cues.back() != music->name))
            cues.push_back(music->name);
    if (const auto* sound = event.As<Sim::cSoundEvent>(); sound && sound->command == Sim::SoundCommand::PlaySpeech)
        lines.push_back(sound->name);
}

bool Playthrough::IsAlarmRaised() const
{
    return Has(pilot.Player(), "alarmraised"_hash);
}

void Playthrough::SkipTheOpening()
{
    pilot.Wait(60);
    game.PressEscape();
    pilot.Wait(30);
}

void Playthrough::ReachTheTower()
{
    pilot.Hold(Right).UntilX(660).Tap(Jump, kFullJump).UntilOnGround().WalkTo(1190).Tap(Use);
    pilot.Until([&] { return game.Item("watchman").GetPosition().x < 1120.0f; });
    pilot.Hold(Right).UntilX(2600).UntilOnGround();
    pilot.WalkTo(2880).Hold(Up).UntilState("ladder_up"_hash).UntilOnGround().Wait(20);
    pilot.WalkTo(3060);
}

void Playthrough::ReachTheWorkshop()
{
    pilot.WalkTo(3220).Tap(Jump, kFullJump).UntilState("zip"_hash).UntilOnGround();
    pilot.Hold(Right, Run).UntilX(4980).Tap(Jump, kFullJump).UntilState("swing"_hash).UntilX(5520);
    pilot.Tap(Jump).UntilOnGround().WalkTo(6740);
}

void Playthrough::OpenTheInnerDoor()
{
    const auto steamIsSafe = [&] { return StateNameOf(game.Item("steam")) == "idle"; };
    pilot.WalkTo(6860).Until([&] { return !steamIsSafe(); }).Until(steamIsSafe);
    pilot.WalkTo(7130).Tap(Use).Wait(20);
}

std::function<bool()> Playthrough::KeeperHeads(bool right, float beyond) const
{
    const Sim::cGameItem& keeper = game.Item("keeper");
    return [&keeper, right, beyond] {
        const float x = keeper.GetPosition().x;
        return keeper.IsFacingRight() == right && (right ? x > beyond : x < beyond);
    };
}

void Playthrough::TakeDownTheSentry()
{
    // The crate hides his post from the keeper, who comes over it on each round.
    pilot.Until(KeeperHeads(false, 8500.0f)).Until(KeeperHeads(true, 8100.0f));
    pilot.Hold(Right).Until([&] { return Has(pilot.Player(), "hasstealthkillvictim"_hash); }).Release().Tap(Attack);
    pilot.Until([&] { return StateNameOf(game.Item("sentry")) == "dead"; }).Wait(5);
}

void Playthrough::TakeTheSeal()
{
    TakeDownTheSentry();
    // Out of the light, the body is not found when the keeper comes by.
    pilot.Tap(Use).WalkTo(7290).Tap(Use).Wait(30);
    pilot.Until(KeeperHeads(false, 7900.0f)).Until(KeeperHeads(true, 7900.0f));

    pilot.Hold(Right).UntilX(7990).Release().UntilOnGround().Wait(10);
    pilot.Tap(Jump, kFullJump).UntilState("ceiling"_hash).Hold(Right).UntilX(8800).Release();
    pilot.Until(KeeperHeads(false, 8300.0f)).Tap(Down).UntilOnGround();
    pilot.Wait(30).Tap(Use).Wait(30);
}

void Playthrough::LeaveByTheCranes()
{
    const auto hoistAt = [&](float x) {
        return [=, this] { return std::abs(game.Item("hoist").GetPosition().x - x) < 2.0f; };
    };
    pilot.WalkTo(8960).Tap(Use).Wait(20).WalkTo(9340);
    pilot.Until(hoistAt(9900.0f)).Until(hoistAt(9480.0f)).WalkTo(9480).Until(hoistAt(9900.0f));
    pilot.Tap(Jump, kFullJump).UntilState("hang"_hash).Hold(Right).UntilX(10340).Release().Tap(Down).UntilOnGround();
    pilot.Wait(20).Tap(Hook).UntilState("perch"_hash).Wait(30);
    pilot.Tap(Hook).UntilState("pulled"_hash).UntilState("perch"_hash).Wait(10);
    pilot.Hold(Right).Tap(Jump, 5).Until([&] { return game.Game().HasEnded(); });
}
