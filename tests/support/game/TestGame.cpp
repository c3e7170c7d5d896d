#include "support/game/TestGame.h"

#include "animation/AnimationManager.h"
#include "app/BootJob.h"
#include "app/CampaignLevelInfo.h"
#include "app/CinematicStage.h"
#include "app/GameConfig.h"
#include "app/LevelLoadJob.h"
#include "input/ControllerInterface.h"
#include "input/ControllerSource.h"
#include "input/InputEvent.h"
#include "input/KeyIds.h"
#include "platform/audio/EventSystem.h"
#include "presentation/cinematics/Choreographer.h"
#include "presentation/cinematics/PlayMovieAction.h"
#include "presentation/scene/GameEffectServices.h"
#include "presentation/scene/VendrillsRenderer.h"
#include "resources/BitmapFontManager.h"
#include "resources/TextureBankManager.h"
#include "resources/TextureManager.h"
#include "session/GameSimInterface.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "sim/game/SimManagers.h"
#include "sim/output/ReplayPacket.h"
#include "sound/FenkSound.h"
#include "sound/SoundAssetManager.h"
#include "support/Folders.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "support/game/GameLoaders.h"
#include "support/gpu/Picture.h"
#include "support/gpu/TestGraphics.h"
#include "ui/ScreenManager.h"
#include "ui/movie/CinematicMovies.h"
#include "util/FileSystem.h"
#include "util/LocalizationManager.h"
#include "util/ResourceReference.h"
#include "util/StringUtil.h"
#include "util/ThreadManager.h"
#include "util/Units.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>

namespace
{

constexpr Vect2 kViewport{1280.0f, 720.0f};
/// Drawing every tick would take minutes where there is no GPU.
constexpr std::size_t kTicksPerPicture = 30;

struct sHeldController final : Input::ControllerSource
{
    Input::sControllerState ReadController(std::int32_t) override { return state; }

    Input::sControllerState state;
};

struct sInstallation
{
    explicit sInstallation(TestGame::Graphics wanted)
    {
        Util::MountFS("/", BuiltDataFolder());
        if (wanted == TestGame::Graphics::On)
            graphics.emplace(files, sTestGraphicsOptions{"Bloom=1", false});
    }

    TestFiles files;
    std::optional<TestGraphics> graphics;
};

} // namespace

bool IsProgressReport(std::string_view line)
{
    return line.find("** GENERATING NAVMESH **") != line.npos || line.find("** NAVMESH COMPLETE **") != line.npos ||
           line.find("Total Loading Screen Time: ") != line.npos;
}

bool ReportsSomethingMissing(std::string_view line)
{
    // Most of these are logged at the information level only, as a game in the players' hands goes on without them.
    constexpr std::string_view kFragments[] = {"missing",     "could not",  "not found",      "does not exist",
                                               "unknown",     "fmod error", "failed to load", "cannot be",
                                               "audio error", "bind failed"};
    const std::string lower = Util::ToLowerCopy(line);
    return std::ranges::any_of(kFragments,
                               [&](std::string_view fragment) { return lower.find(fragment) != lower.npos; });
}

std::vector<std::string> ErrorsIn(const LogCapture& log)
{
    std::vector<std::string> errors = log.errors;
    std::erase_if(errors, IsProgressReport);
    return errors;
}

std::vector<std::string> MissingIn(const LogCapture& log)
{
    std::vector<std::string> missing;
    std::ranges::copy_if(log.lines, std::back_inserter(missing), ReportsSomethingMissing);
    return missing;
}

void KeepHashes(const std::vector<std::uint64_t>& hashes, const std::string& name)
{
    const char* folder = std::getenv("VANTOREL_HASHES");
    if (!folder)
        return;
    std::ofstream file(std::string(folder) + "/" + name + ".txt");
    for (const std::uint64_t hash : hashes)
        file << hash << '\n';
}

/// In the program's order of start-up.
struct TestGame::sParts
{
    sParts(Graphics graphics, std::string level) : installation(graphics), levelName(std::move(level)) {}

    void Require(bool succeeded, const std::string& what) const
    {
        if (!succeeded)
            throw std::runtime_error(what + " failed:\n" + log.Text());
    }

    sInstallation installation;
    std::string levelName;
    bool startOnLoad = true;
    LogCapture log;
    FenkSound sound{Audio::Output::Null};
    Localizer::LocalizationManager localization;
    AppMessageBus bus;
    ThreadManager threads;
    sGameLoaders loaders;
    cAppCampaignLevelInfo levelInfo; ///< The campaign's bonuses and grades; a profile's bests are not there.
    std::optional<Rendering::cVendrillsRenderer> renderer;
    UI::cScreenManager screens{UI::sScreenManagerSettings{}};
    sGameConfig config;
    BootJob boot{config, screens};
    sHeldController controller;

    std::optional<Presentation::Choreographer> choreographer;
    std::optional<LevelLoadJob> level;
    std::optional<LocalGame> game;
    std::optional<cCinematicStage> stage;
    std::optional<sLevelStartParams> start; ///< None for the configured level.
    std::optional<bool> commentary;         ///< None to leave the switch as the level starts it.
};

TestGame::TestGame(Graphics graphics, std::string level, Start start)
    : parts(std::make_unique<sParts>(graphics, std::move(level)))
{
    Open(graphics, start);
}

TestGame::TestGame(Graphics graphics, const sLevelStartParams& params, Start start)
    : parts(std::make_unique<sParts>(graphics, params.levelName))
{
    parts->start = params;
    Open(graphics, start);
}

void TestGame::Open(Graphics graphics, Start start)
{
    parts->startOnLoad = start == Start::OnLoad;
    if (graphics == Graphics::On)
        parts->renderer.emplace(parts->bus);
    Boot();
}

TestGame::TestGame(const sLevelStartParams& params, bool commentary)
    : parts(std::make_unique<sParts>(Graphics::Off, params.levelName))
{
    parts->start = params;
    parts->commentary = commentary;
    Boot();
}

void TestGame::Boot()
{
    Sim::SetResourceLoader(Sim::ResourceKind::Sound, ReferenceResource<cSoundAssetManager>);
    Presentation::SetMovieWidgetReader(ReadCinematicMovieWidget);
    parts->Require(parts->config.Load() && parts->boot.Run() == JobResult::Ok, "The boot");
    Load();
}

TestGame::~TestGame()
{
    Unload();
    Sim::SetResourceLoader(Sim::ResourceKind::Sound, nullptr);
    Presentation::SetMovieWidgetReader(nullptr);
}

void TestGame::Load()
{
    sLevelStartParams params = parts->start.value_or(parts->config.MakeStartParams(parts->levelName));
    if (!parts->start)
    {
        params.kind = GameKind::Campaign; // As the program plays the levels of the campaign.
        params.loadout = loadout;
    }
    parts->choreographer.emplace();
    parts->Require(parts->level.emplace(params).Run() == JobResult::Ok, "The level's load");
    parts->sound.GetSystem().WaitForLoads(); // A line that waited for its data would end on another tick.
    parts->game.emplace(*parts->level->GetLevel(), params, parts->controller);
    parts->stage.emplace(*parts->choreographer, Game());
    Simulation().SetViewport({{}, kViewport});
    if (parts->commentary)
        Simulation().SetCommentaryEnabled(*parts->commentary);
    if (parts->startOnLoad)
        Game().Start();
}

void TestGame::Unload()
{
    parts->stage.reset();
    parts->game.reset();
    if (parts->renderer)
        parts->renderer->ForgetLevel();
    parts->loaders.effects.particles.ReleaseAllEmitters();
    parts->level.reset();
    parts->choreographer.reset();
}

void TestGame::Step(const Input::sControllerState& controller)
{
    parts->controller.state = controller;
    Game().FrameStep(kTickSeconds);
    parts->choreographer->Update(kTickSeconds);
    parts->sound.Update(kTickSeconds, Game().GetCurrentPacket()->cameraRect.Bounds().GetCentre(), kViewport * 0.5f);
}

void TestGame::PressEscape()
{
    parts->stage->OnInputEvent({.kind = Input::EventKind::KeyPress, .key = std::uint32_t(Input::KeyId::Escape)});
}

void TestGame::Render()
{
    parts->renderer.value().PreloadTiles(*Game().GetCurrentPacket());
    parts->renderer->Render(kTickSeconds, Game().GetCurrentPacket());
}

void TestGame::RenderWithout(const std::function<bool(const Replay::cRenderableObjectPacket&)>& leftOut)
{
    // The game keeps its packet for the presentation to read; the test takes some out only for this picture.
    auto& frame = const_cast<Replay::sReplayPacket&>(*Game().GetCurrentPacket());
    std::vector<std::pair<Replay::sReplayPacket::PacketList*, Replay::sReplayPacket::PacketList>> kept;
    const auto takeOut = [&](Replay::sReplayPacket::PacketList& list) {
        kept.emplace_back(&list, list);
        std::erase_if(list, [&](const Replay::cRenderableObjectPacket* packet) { return leftOut(*packet); });
    };
    for (Replay::sReplayPacket::PacketList& layer : frame.layers)
        takeOut(layer);
    takeOut(frame.layerEffects);
    Render();
    for (auto& [list, whole] : kept)
        *list = std::move(whole);
}

void TestGame::ShowGlyphsOf(const Input::ControllerInterface& controller)
{
    parts->renderer.value().glyphSource = &controller;
    Game().GetSimInterface().SetUsingKeyboardAndMouse(controller.IsKeyboardAndMouse());
}

void TestGame::DrawNowAndThen(std::size_t ticks, std::string_view name)
{
    if (!parts->renderer || ticks % kTicksPerPicture != 0)
        return;
    Render();
    if (const char* folder = std::getenv("VANTOREL_PICTURES"))
        Picture::OfBackBuffer().SavePng(Util::Format("%s/%.*s%05zu.png", folder, int(name.size()), name.data(), ticks));
}

void TestGame::SetUIDraw(std::function<void(float dt, const Replay::sReplayPacket* packet)> draw)
{
    parts->renderer.value().SetUIDraw(std::move(draw));
}

void TestGame::SetCoveredAreas(std::function<void(std::vector<AABB>& areas)> find)
{
    parts->renderer.value().findCoveredAreas = std::move(find);
}

LocalGame& TestGame::Game() const
{
    return parts->game.value();
}

Sim::cGameItem& TestGame::Item(std::string_view name) const
{
    if (Sim::cGameItem* item = Simulation().GetRegistry().FindByTag(cHashedString(name)))
        return *item;
    throw std::runtime_error("There is no item named " + std::string(name));
}

std::vector<std::string> TestGame::Errors() const
{
    return ErrorsIn(parts->log);
}

std::vector<std::string> TestGame::Missing() const
{
    return MissingIn(parts->log);
}
