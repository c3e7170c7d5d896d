#pragma once

#include "input/InputThread.h"
#include "screens/campaign/GameScreen.h"
#include "screens/campaign/TovakUIConfig.h"
#include "screens/frontend/UIHost.h"
#include "screens/frontend/map/MapDialog.h"
#include "sim/core/LevelMap.h"
#include "support/game/TestGame.h"
#include "support/gpu/Picture.h"
#include "support/gpu/ReferenceImage.h"
#include "support/screens/TestAppFlow.h"
#include "ui/SoundInterface.h"
#include "util/AppMessageBus.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// A level, the foundry unless named, running under the UI host, drawn with OpenGL at 1280 x 720, with the game's UI
/// configuration and a game screen over it that the map dialog pauses and hides. Input reaches the host as app
/// messages.
class MapStage : private UI::SoundInterface
{
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    explicit MapStage(std::string level = "foundry");
    ~MapStage() override;

    void OpenMap();
    void Send(const Input::sInputEvent& event);
    void Key(Input::EventKind kind, Input::KeyId key);
    /// A left-button event at a point of the screen (0 to 1, y up).
    void Pointer(Input::EventKind kind, Vect2 at);
    void Update(float dt = kFrameTime);
    /// One frame of the host's drawing over black, read back; `drawCalls` takes the frame's count.
    Picture Draw(float dt = 0.0f, std::uint32_t* drawCalls = nullptr);

    /// Marks exactly these cells of the foundry's exploration grid, row after row, as explored.
    void SetExplored(const std::vector<std::uint8_t>& cells);
    /// The left half of the level's columns.
    void ExploreLeftHalf();

    std::vector<std::string> TakeSounds() { return std::exchange(sounds, {}); }
    static const UI::sMapUIConfig& ShippedLook() { return UI::TovakUIConfig::Instance().map; }
    static const UI::TextureMap& ShippedTextures() { return UI::TovakUIConfig::Instance().textures; }

    TestGame game;
    AppMessageBus bus;
    std::optional<Input::cInputThreadPC> input;
    std::optional<cUIHost> host;
    TestAppFlow app;
    std::optional<cSandboxGameScreen> gameScreen;
    std::optional<MapDialog> map;

private:
    void PlaySound(const char* soundName) override { sounds.emplace_back(soundName); }
    void SetEnabled(bool /*enabled*/) override {}

    std::vector<std::string> sounds;
};

namespace Sim
{
struct LevelMap;
struct MapSeg;
} // namespace Sim

/// Two triangles over the whole level, and the given outline.
Sim::LevelMap FilledMap(Vect2 extent, std::vector<Sim::MapSeg> segments = {});
/// Draws over black in screen units, as the UI does; `drawCalls` takes the count of the passes alone.
Picture DrawPasses(const std::function<void()>& passes, std::uint32_t* drawCalls = nullptr);
