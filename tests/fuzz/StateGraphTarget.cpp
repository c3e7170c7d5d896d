#include "FuzzTarget.h"
#include "HostFiles.h"

#include "animation/AnimationManager.h"
#include "resources/TextureBankManager.h"
#include "resources/TextureManager.h"
#include "sim/ai/graph/BehaviourGraphManager.h"
#include "sim/ai/navigation/NavGenerationParams.h"
#include "sim/core/AttributesManager.h"
#include "sim/game/GameModeParams.h"
#include "sim/game/SimManagers.h"
#include "sim/output/CameraSettings.h"
#include "sim/stategraph/GlobalConditions.h"
#include "sim/stategraph/StateGraphManager.h"

namespace
{

constexpr const char* kName = "fuzz";

/// The installation, and the managers below the simulation's that a level's data reaches as it loads.
struct sInstallation
{
    TestFiles files;
    Rendering::TextureManager textures;
    Rendering::TextureBankManager textureBanks;
    Animation::cAnimationManager animations;
};

const sInstallation* installation = nullptr;

} // namespace

const char* const Fuzz::kContentFiles =
    R"(^(stategraphs|behaviourgraphs|attributes)/|^(gconditions|transitions|defaultcamera|gamemodes)\.lua$|)"
    R"(/cameras\.lua$)";

void Fuzz::SetUp()
{
    installation = &KeepUntilExit<sInstallation>();
}

/// A state graph of the loading tests, whose transitions nest into themselves, and an item type that names it.
std::vector<Fuzz::Bytes> Fuzz::Seeds()
{
    return {TextSeed(R"(loop = { transitiontype = 'compound' } loop.transitions = { loop, loop }
        StateGraph = { name = 'G', States = { { name = "s", anim = "old", start_transitions = { loop } },
            { name = "S", anim = "new", substates = {}, at_time = { { attime = 1 } },
              transitions = { { transitiontype = "simple", dest = "Nowhere" } } } },
            CommonActions = { { name = "bare" } } }
        Conditions = { { "dark", { type = "not" } } }
        Attributes = { stategraph = "fuzz", behaviourgraph = "fuzz" }
        Cameras = { { Parameters = { id = 1 } } } predefined_ease = { { name = "slow" } })")};
}

/// The input stands in for each of the data files that the simulation reads as it loads a level, into managers made as
/// the game makes them for each level.
void Fuzz::Run(std::span<const std::uint8_t> bytes)
{
    WriteAtEach(installation->files, bytes,
                {"stategraphs/fuzz.lua", "behaviourgraphs/fuzz.lua", "attributes/fuzz.lua", "gconditions.lua",
                 "transitions.lua", "gamemodes.lua", "defaultcamera.lua", "levels/fuzz/cameras.lua"});
    const Sim::cSimManagers managers;
    StateGraph::cStateGraphManager::Instance().Load(kName);
    AI::cBehaviourGraphManager::Instance().Load(kName);
    Sim::cAttributesManager::Instance().Load(kName);
    Sim::cGlobalConditions conditions;
    conditions.Load();
    AI::sNavGenerationParams navigation;
    navigation.Load();
    CameraSettings cameras;
    std::string failure;
    cameras.Load(kName, failure);
}
