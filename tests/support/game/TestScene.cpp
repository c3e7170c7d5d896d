#include "support/game/TestScene.h"

#include "animation/AnimationManager.h"
#include "contentbuild/core/BuildJob.h"
#include "contentbuild/textures/TextureCompilers.h"
#include "input/ControllerSource.h"
#include "presentation/scene/GameEffectServices.h"
#include "resources/BitmapFontManager.h"
#include "resources/TextureBankManager.h"
#include "resources/TextureManager.h"
#include "session/GameSimInterface.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "support/Folders.h"
#include "support/gpu/EffectStage.h"
#include "support/gpu/TestGraphics.h"
#include "util/StringUtil.h"
#include "util/ThreadManager.h"
#include "util/Units.h"

#include <optional>
#include <stdexcept>

namespace
{

constexpr std::string_view kShorthands = R"(
    function block(t)
        local half = t.half or 50
        canim{ name = t.name, source = ([[
            sprite{ name = "body", box = { -H, -H, H, H }, svg = '<rect x="-H" y="-H" width="W" height="W" fill="C"/>' }
            rig{ joints = { { name = "body" } }, labels = { { name = "idle", frames = 1, keys = { {} } } } }
        ]]):gsub("[HWC]", { H = half, W = 2 * half, C = t.colour }) .. "" }
        state_graph{ name = t.name, States = { { name = "idle", start = true, anim = "idle" } } }
        t.colour, t.half, t.viz = nil, nil, { sources = { t.name } }
        t.physics = t.physics or { radius = 8, gravitymultiplier = 0 }
        item_type(t)
    end
)";

struct IdleController : Input::ControllerSource
{
    Input::sControllerState ReadController(std::int32_t) override { return {}; }
};

struct sServices
{
    ThreadManager threads;
    Rendering::TextureManager textures;
    Rendering::TextureBankManager banks;
    BitmapFontManager fonts;
    Animation::cAnimationManager animations;
    cGameEffectServices effects;
};

std::string CameraAt(Vect2 centre)
{
    return Util::Format("file{ path = 'defaultcamera.lua', Cameras = { { Type = 'PositionalCameraDefinition', "
                        "Parameters = { id = 1 }, target = { %g, %g } } } }\n",
                        centre.x, centre.y);
}

void LoadGlobalBank(const TestFiles& files)
{
    ContentBuild::cBuildJob job(ContentFolder(), "global.bank.lua", ".bank.lua");
    ContentBuild::CompileBank(job);
    for (const auto& [path, bytes] : job.Outputs())
        files.Write(path, bytes);
    Rendering::TextureBankManager::Instance().Load("global.tex.bank");
}

} // namespace

struct TestScene::sParts
{
    /// The device needs the files, and the level's resources must be gone before the device is.
    void StartServices(TestFiles& installed, const sTestSceneOptions& options)
    {
        if (options.graphics)
            graphics.emplace(installed, sTestGraphicsOptions{options.bloom ? "Bloom=1" : "Bloom=0", false});
        services.emplace();
        if (options.graphics)
            LoadGlobalBank(installed);
        if (options.prepareFiles)
            options.prepareFiles(installed);
    }

    std::optional<TestGraphics> graphics;
    std::optional<sServices> services;
    std::optional<TestLevelFiles> files;
    IdleController controller;
    std::optional<LocalGame> game;
    AppMessageBus bus;
    std::optional<Rendering::cVendrillsRenderer> renderer;
};

TestScene::TestScene(std::string_view source, const sTestSceneOptions& options) : parts(std::make_unique<sParts>())
{
    parts->files.emplace(
        std::string(kShorthands) + CameraAt(options.camera) + std::string(source),
        sTestLevelOptions{.prepareFiles = [&](TestFiles& files) { parts->StartServices(files, options); }});
    const Sim::LevelData* level = Files().Load();
    if (!level)
        throw std::runtime_error("The level does not load:\n" + Files().Log().Text());

    parts->game.emplace(*level, Files().StartParams(), parts->controller).Start();
    Game().GetSimInterface().SetFog(options.fog, 1.0f);
    Step();
    if (options.graphics)
        parts->renderer.emplace(parts->bus);
}

TestScene::~TestScene() = default;

LocalGame& TestScene::Game() const
{
    return *parts->game;
}

Sim::cGameItem& TestScene::Item(std::string_view name) const
{
    if (Sim::cGameItem* item = Simulation().GetRegistry().FindByTag(cHashedString(name)))
        return *item;
    throw std::runtime_error("There is no item named " + std::string(name));
}

Rendering::cVendrillsRenderer& TestScene::Renderer() const
{
    return parts->renderer.value();
}

AppMessageBus& TestScene::Bus() const
{
    return parts->bus;
}

TestLevelFiles& TestScene::Files() const
{
    return *parts->files;
}

cHashedString TestScene::DefineEffect(const std::string& name, const std::string& source) const
{
    InstallEffect(Files().Files(), name, source);
    FX::FXManager::Instance().Load(name);
    return cHashedString(name);
}

cHashedString TestScene::DefinePegEffect(const std::string& name, const std::string& source) const
{
    InstallPegEffect(Files().Files(), name, source);
    PEGEffectDefinitionManager::Instance().Load(name);
    return cHashedString(name);
}

void TestScene::Step(int ticks)
{
    for (int tick = 0; tick < ticks; ++tick)
        Game().FrameStep(kTickSeconds);
}

Replay::sReplayPacket& TestScene::Packet() const
{
    return const_cast<Replay::sReplayPacket&>(*Game().GetCurrentPacket());
}

void TestScene::Render()
{
    Renderer().Render(kTickSeconds, &Packet());
}

Picture TestScene::Draw(int frames)
{
    Renderer().PreloadTiles(Packet());
    for (int frame = 0; frame < frames; ++frame)
        Render();
    return Picture::OfBackBuffer();
}
