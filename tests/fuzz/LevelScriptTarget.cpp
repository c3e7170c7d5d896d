#include "FuzzTarget.h"
#include "HostFiles.h"

#include "sim/core/LevelData.h"
#include "support/sim/TestLevelFiles.h"

namespace
{

constexpr const char* kName = "fuzz";
constexpr const char* kScriptPath = "levels/fuzz/script.lua";

/// A level whose script has global actions, a spawn with actions of its own, and checkpoints.
constexpr const char* kLevel = R"(
    floor{ y = 0, from = -400, to = 1000 }
    item_type{ name = "hero", type = "player", physics = { radius = 16 } }
    player{ type = "hero", at = { 0, 16 } }
    checkpoint{ Name = "roof", SpawnLocation = { 900, 16 }, FaceRight = false,
                Region = { Type = "rectangle", Position = { 500, 0 }, Size = { 100, 100 } } }
    item{ type = "crate", at = { -300, 16 }, ItemGroups = { 3 }, UsedActions = { { Type = "togglebool", var = "b" } } }
)";

TestLevelFiles* level = nullptr;

} // namespace

const char* const Fuzz::kContentFiles = R"(^levels/[^/]+/script\.lua$)";

void Fuzz::SetUp()
{
    sTestLevelOptions options;
    options.levelName = kName;
    options.gameContent = true; // For the item types that the built levels' scripts spawn.
    level = &KeepUntilExit<TestLevelFiles>(kLevel, options);
}

/// The compiled level's script, and one of action maps and entries that each fail in their own way.
std::vector<Fuzz::Bytes> Fuzz::Seeds()
{
    return {ReadHostFile(level->Files().DataFolder() / kScriptPath), TextSeed(R"(Source = 'levels/a.level.lua'
        Actions = { { Type = 'ifthenelse', ifactions = { { Type = 'x' } } }, 5, { Type = {} } }
        ActionMap = { { name = 'go', actions = { { Type = 'togglebool' } } }, { name = {}, actions = 3 } }
        Checkpoints = { Initial = { Name = 'a', SpawnLocation1 = { 0, 9 } },
                        Checkpoints = { { Name = 'b', Actions = { {} } }, { Name = 7, SpawnLocation = 'x' } } })")};
}

/// Loads the level with the input as its script, as the game loads a level, into data of its own each time.
void Fuzz::Run(std::span<const std::uint8_t> bytes)
{
    level->Files().Write(kScriptPath, bytes);
    Sim::LevelData data(kName);
    std::string failure;
    data.Load(failure);
    level->Log().Clear();
}
