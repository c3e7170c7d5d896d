#pragma once

#include "input/ControllerState.h"
#include "session/LocalGame.h"
#include "util/AABB.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class LogCapture;
namespace Sim
{
class cGameItem;
}
namespace Replay
{
struct sReplayPacket;
class cRenderableObjectPacket;
} // namespace Replay
namespace Input
{
class ControllerInterface;
}

/// The navigation graph and the loading screen report their progress at the error level, so that it always shows.
bool IsProgressReport(std::string_view line);
/// Lines such as "Could not play ...", "cRenderer -- missing ...", "Audio error! ..." or "... -- bind failed": the data
/// names something that is not there.
bool ReportsSomethingMissing(std::string_view line);
/// The lines that were logged as errors, but for the progress reports.
std::vector<std::string> ErrorsIn(const LogCapture& log);
/// The lines, at any level, that report something missing.
std::vector<std::string> MissingIn(const LogCapture& log);
/// Leaves a run's state hashes, one a tick, as NAME.txt in the folder VANTOREL_HASHES, if that is set, to be compared
/// with those of another build.
void KeepHashes(const std::vector<std::uint64_t>& hashes, const std::string& name);

/// The game's built data, played as the program plays it: with cameras, cinematics and the null sound device, at
/// 1280 x 720 and in frames of one tick. Only the clock and the controller are the test's.
class TestGame
{
public:
    enum class Graphics
    {
        Off,
        On,
    };

    /// Who starts the level once it has loaded. The program starts it after the in-game screen is up, so that the
    /// screen sees what the level does at its start.
    enum class Start
    {
        OnLoad,
        ByCaller,
    };

    /// Boots, and loads the level of that folder as the campaign plays it. Throws a std::runtime_error that holds the
    /// log if either fails.
    explicit TestGame(Graphics graphics = Graphics::Off, std::string level = "foundry", Start start = Start::OnLoad);
    /// Undrawn, from these start parameters, with the level's commentary switch set as a player's setting sets it.
    TestGame(const sLevelStartParams& params, bool commentary);
    /// From these start parameters, such as another game's with its quick save to resume from.
    TestGame(Graphics graphics, const sLevelStartParams& params, Start start);
    ~TestGame();

    void Load();
    void Unload();

    /// What the loadout confirmed before the level: the next `Load` starts with it.
    std::vector<sEquipSlotState> loadout;

    void Step(const Input::sControllerState& controller = {});
    /// Presses the key that skips a cinematic.
    void PressEscape();
    /// Draws the current frame, with all of its tiles.
    void Render();
    /// Draws the current frame as `Render` does, but for the packets that `leftOut` chooses.
    void RenderWithout(const std::function<bool(const Replay::cRenderableObjectPacket&)>& leftOut);
    /// Whose buttons the texts in the air show, as the program sets them for the device in use; none by default.
    void ShowGlyphsOf(const Input::ControllerInterface& controller);
    /// With graphics, every half second of play: the frame drawn, and left in the folder VANTOREL_PICTURES, if that
    /// is set, as the name followed by the number of ticks played.
    void DrawNowAndThen(std::size_t ticks, std::string_view name);
    /// Draws the screens over each rendered frame, as the program does.
    void SetUIDraw(std::function<void(float dt, const Replay::sReplayPacket* packet)> draw);
    /// Where the screens draw over the world, which the texts in the air give way to, as the program finds it.
    void SetCoveredAreas(std::function<void(std::vector<AABB>& areas)> find);

    LocalGame& Game() const;
    Sim::cSimulation& Simulation() const { return Game().GetSimulation(); }
    Sim::cGameItem& Item(std::string_view name) const;
    /// The lines that were logged as errors.
    std::vector<std::string> Errors() const;
    /// The lines, at any level, that report something missing.
    std::vector<std::string> Missing() const;

private:
    struct sParts;
    void Open(Graphics graphics, Start start);
    void Boot();
    std::unique_ptr<sParts> parts;
};
