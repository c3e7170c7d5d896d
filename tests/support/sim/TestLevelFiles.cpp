#include "support/sim/TestLevelFiles.h"

#include "animation/AnimationManager.h"
#include "animation/AnimationMetaManager.h"
#include "contentbuild/animation/RigCompiler.h"
#include "contentbuild/core/BuildJob.h"
#include "contentbuild/core/LuaSource.h"
#include "contentbuild/level/LevelCompiler.h"
#include "contentbuild/level/LevelSource.h"
#include "resources/TextureBankManager.h"
#include "resources/TextureManager.h"
#include "sim/core/AttributesManager.h"
#include "sim/core/LevelDataManager.h"
#include "sim/game/SimManagers.h"
#include "support/Folders.h"
#include "util/FileSystem.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

namespace
{

using namespace ContentBuild;

constexpr const char* kSourceName = "test.level.lua";
constexpr const char* kIdleGraph = "test_idle";

/// Put on the source's first line, so that its line numbers stay as they are.
constexpr std::string_view kShorthands =
    "function floor(t) edges{ { t.from or -4000, t.y or 0 }, { t.to or 4000, t.y or 0 }, tags = t.tags } end "
    "function ceiling(t) edges{ { t.to or 4000, t.y }, { t.from or -4000, t.y }, tags = t.tags } end "
    "function wall(t) local low, high = { t.x, t.from or 0 }, { t.x, t.to or 2000 } "
    "  if t.faces == 'right' then low, high = high, low end edges{ low, high, tags = t.tags } end "
    "function player(t) player_type{ t.type } "
    "  checkpoint{ initial = true, Name = 'start', SpawnLocation = t.at, FaceRight = t.facing ~= 'left' } end ";

cBuildJob JobFor(const TestFiles& files, std::string_view source)
{
    std::ofstream(files.Root() / kSourceName) << kShorthands << source;
    return {files.Root(), kSourceName, ".level.lua"};
}

void Install(const TestFiles& files, const cBuildJob& job)
{
    for (const auto& [path, bytes] : job.Outputs())
        files.Write(path, bytes);
}

void InstallCanim(const TestFiles& files, const std::string& name, const std::string& source)
{
    files.Write(name + ".rig.lua", source);
    cBuildJob job(files.DataFolder(), name + ".rig.lua", ".rig.lua");
    CompileRig(job);
    Install(files, job);
}

std::vector<cSourceValue> ReadDeclarations(cBuildJob& job)
{
    std::vector<std::string_view> kinds = sLevelSource::DeclarationKinds();
    kinds.insert(kinds.end(), {"item_type", "state_graph", "behaviour_graph", "canim", "file", "player_type"});
    return RunLuaSource(job, kinds).declarations;
}

std::string AsGlobals(const cSourceValue& table, std::initializer_list<std::string_view> except)
{
    return "for key, value in pairs{" + table.FieldsToLua(except) + "} do _G[key] = value end\n";
}

std::string StateGraphPart(const std::string& graph, const std::string& state)
{
    return "stategraph = { statefile = " + QuoteLua(graph) + ", defaultstate = " + QuoteLua(state) + " }\n";
}

std::string DefaultStateGraphPart(const std::string& type, const std::vector<cSourceValue>& declarations)
{
    const auto graph = std::ranges::find_if(declarations, [&](const cSourceValue& entry) {
        return entry.Key() == "state_graph" && entry["name"].Text() == type;
    });
    if (graph == declarations.end())
        return StateGraphPart(kIdleGraph, "idle");
    const auto states = (*graph)["States"].Items();
    const auto isIdle = [](const cSourceValue& state) { return state["name"].Text("") == "idle"; };
    const bool startsIdle = states.empty() || std::ranges::any_of(states, isIdle);
    return StateGraphPart(type, startsIdle ? "idle" : states.front()["name"].Text(""));
}

void WriteDeclaredFile(const TestFiles& files, const cSourceValue& entry, const std::vector<cSourceValue>& declarations)
{
    if (entry.Key() == "item_type")
    {
        const std::string& name = entry["name"].Text();
        files.Write("attributes/" + name + ".lua",
                    DefaultStateGraphPart(name, declarations) + AsGlobals(entry, {"name"}));
    }
    else if (entry.Key() == "state_graph")
        files.Write("stategraphs/" + entry["name"].Text() + ".lua", "StateGraph = " + entry.ToLua());
    else if (entry.Key() == "behaviour_graph")
        files.Write("behaviourgraphs/" + entry["name"].Text() + ".lua", "BehaviourGraph = " + entry.ToLua());
    else if (entry.Key() == "canim")
        InstallCanim(files, entry["name"].Text(), entry["source"].Text());
    else if (entry.Key() == "file")
        files.Write(entry["path"].Text(), entry["text"].Text(AsGlobals(entry, {"path"})));
}

/// The files that every level asks for, so that a clean run has a clean log.
void WriteDefaultFiles(const TestFiles& files)
{
    const std::pair<std::string, std::string> defaults[] = {
        {"gconditions.lua", "Conditions = {}"},
        {"transitions.lua", ""},
        {"stategraphs/" + std::string(kIdleGraph) + ".lua", "StateGraph = { States = { { name = 'idle' } } }"},
        {"attributes/crate.lua", StateGraphPart(kIdleGraph, "idle") + "physics = { radius = 16 }"},
    };
    for (const auto& [path, text] : defaults)
        if (!Util::FileExists(path))
            files.Write(path, text);
}

/// The sources are mounted too, so that plain Lua is current even where the content has not been built.
void MountGameContentBehind(const TestFiles& files)
{
    Util::UnmountFS(files.DataFolder());
    Util::MountFS("/", BuiltDataFolder());
    Util::MountFS("/", ContentFolder());
    Util::MountFS("/", files.DataFolder());
    // For the level's source, which is compiled from the root.
    std::filesystem::create_directory_symlink(std::filesystem::path(ContentFolder()) / "lib", files.Root() / "lib");
}

/// Makes a global manager unless the test has made its own.
template <class Manager>
struct UnlessPresent : std::optional<Manager>
{
    UnlessPresent()
    {
        if (!Manager::Exists())
            this->emplace();
    }
};

} // namespace

struct TestLevelFiles::sManagers
{
    UnlessPresent<Rendering::TextureManager> textures;
    UnlessPresent<Rendering::TextureBankManager> textureBanks;
    UnlessPresent<Animation::cAnimationManager> animations;
    Sim::cSimManagers simulation;
};

TestLevelFiles::TestLevelFiles(std::string_view source, const sTestLevelOptions& options) : itemTypes{"crate"}
{
    params.levelName = options.levelName;
    params.levelId = cHashedString(options.levelName);
    params.kind = GameKind::Campaign;
    params.playMode = PlayMode::Normal;
    if (options.gameContent)
        MountGameContentBehind(files);
    WriteDefaultFiles(files);

    cBuildJob job = JobFor(files, source);
    const std::vector<cSourceValue> declarations = ReadDeclarations(job);
    WriteLevel(job, sLevelSource::Read(declarations), "levels/" + options.levelName);
    Install(files, job);
    for (const cSourceValue& entry : declarations)
    {
        WriteDeclaredFile(files, entry, declarations);
        if (entry.Key() == "item_type")
            itemTypes.push_back(entry["name"].Text());
        if (entry.Key() == "player_type")
            params.player.Set("Tester", itemTypes.emplace_back(entry.At(0).Text()), 0);
    }

    if (options.prepareFiles)
        options.prepareFiles(files);
    managers = std::make_unique<sManagers>();
    Animation::cAnimationMetaManager::Instance().RefreshFileList();
    if (options.prepareManagers)
        options.prepareManagers();
    if (options.adjustParams)
        options.adjustParams(params);
}

TestLevelFiles::~TestLevelFiles() = default;

Sim::LevelData* TestLevelFiles::Load()
{
    Sim::LevelData* level = Sim::cLevelDataManager::Instance().Load(params.levelName);
    if (level)
        for (const std::string& type : itemTypes)
            Sim::cAttributesManager::Instance().Load(type);
    return level;
}

std::string TestLevelFiles::SpawnActionFor(std::string_view item) const
{
    cBuildJob job = JobFor(files, "item" + std::string(item));
    return ContentBuild::SpawnActionFor(ReadDeclarations(job).at(0));
}
