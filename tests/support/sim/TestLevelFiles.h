#pragma once

#include "sim/core/LevelStartParams.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sTestLevelOptions
{
    std::string levelName = "test";
    /// Puts the game's own data (item types, graphs, animations) behind the level's files, and lets it `dofile` lib/.
    bool gameContent = false;
    /// Runs once the source is compiled and before anything is loaded: for binary fixtures, or to damage a file.
    std::function<void(TestFiles&)> prepareFiles = {};
    /// Runs once the managers exist and before the level is loaded: to register an action, or a resource loader.
    std::function<void()> prepareManagers = {};
    std::function<void(sLevelStartParams&)> adjustParams = {};
};

/// The installation under a TestLevel: the compiled files, the game's managers and the log, with nothing loaded yet.
///
/// The source is that of any level (docs/formats.md: solid, platform, edges, shimmy, swing_point, point_group,
/// static_light, sound_mesh, item, actions, checkpoint, ...), and may also declare:
///
///     floor{ y = 0, from = -4000, to = 4000, tags = "" }       -- one edge; `ceiling` likewise
///     wall{ x = 500, faces = "left", from = 0, to = 2000 }     -- one edge
///     item_type{ name = "ball", physics = { radius = 8 } }     -- the item type's attributes
///     state_graph{ name = "ball", States = { ... } }           -- the table "StateGraph"
///     behaviour_graph{ name = "guard", ... }                   -- the table "BehaviourGraph"
///     canim{ name = "ball", source = [[ rig{ ... } ]] }        -- the text of a ".rig.lua" file
///     file{ path = "transitions.lua", Transitions = { ... } }  -- any Lua file's globals, or text = "..."
///     player{ type = "hero", at = { 0, 16 }, facing = "left" }
///
/// An item type without `stategraph` runs the graph of its own name or, if none is declared, one with only the state
/// "idle"; `stategraph = false` gives it none. The type "crate" is always there: a prop with a body of radius 16.
class TestLevelFiles
{
public:
    static constexpr float kCrateRadius = 16.0f;

    explicit TestLevelFiles(std::string_view source, const sTestLevelOptions& options = {});
    ~TestLevelFiles();

    /// Loads the level and every declared item type; null when the level fails to load. They stay loaded.
    Sim::LevelData* Load();
    /// The action that an `item` declaration with this table becomes, as Lua text.
    std::string SpawnActionFor(std::string_view item) const;

    const sLevelStartParams& StartParams() const { return params; }
    TestFiles& Files() { return files; }
    LogCapture& Log() { return log; }

private:
    struct sManagers;

    LogCapture log;
    TestFiles files;
    sLevelStartParams params;
    std::vector<std::string> itemTypes;
    std::unique_ptr<sManagers> managers;
};
