#pragma once

#include "presentation/scene/VendrillsRenderer.h"
#include "session/LocalGame.h"
#include "sim/output/ReplayPacket.h"
#include "support/gpu/Picture.h"
#include "support/sim/TestLevelFiles.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct sTestSceneOptions
{
    Vect2 camera{640.0f, 360.0f}; ///< The centre of the view.
    bool fog = false;
    bool bloom = false;
    /// Off for a test of the presentation's state alone, which then opens no window and cannot draw.
    bool graphics = true;
    std::function<void(TestFiles&)> prepareFiles = {};
};

/// A level from Lua (see TestLevelFiles.h) played as the game plays it, under a fixed camera, and the game's renderer.
/// It has run one tick. The source may also call `block{ name, colour, half, <keys of an item type> }`, which declares
/// an item type that floats, and shows a square of that colour.
class TestScene
{
public:
    explicit TestScene(std::string_view source, const sTestSceneOptions& options = {});
    ~TestScene();

    LocalGame& Game() const;
    Sim::cSimulation& Simulation() const { return Game().GetSimulation(); }
    Sim::cGameItem& Item(std::string_view name) const;
    Rendering::cVendrillsRenderer& Renderer() const;
    AppMessageBus& Bus() const;
    TestLevelFiles& Files() const;

    /// Compiles and loads an effect or a PEG effect, and gives its id. An effect can use the image "white".
    cHashedString DefineEffect(const std::string& name, const std::string& source) const;
    cHashedString DefinePegEffect(const std::string& name, const std::string& source) const;

    /// Each tick fills a new packet.
    void Step(int ticks = 1);
    /// The current one, for a test to read or to change.
    Replay::sReplayPacket& Packet() const;

    /// Draws the current packet with whatever tiles are loaded.
    void Render();
    /// Loads the tiles in view, draws that many frames, and gives the last.
    Picture Draw(int frames = 1);

private:
    struct sParts;
    std::unique_ptr<sParts> parts;
};
