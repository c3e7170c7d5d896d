#include "sim/core/LevelData.h"

#include "sim/ai/navigation/NavGenerationParams.h"
#include "sim/core/LevelFile.h"
#include "sim/core/LevelMap.h"
#include "sim/core/LevelScenery.h"
#include "sim/output/CameraSettings.h"
#include "sim/perception/SoundMesh.h"
#include "sim/perception/StaticLightRecord.h"
#include "sim/physics/Geo.h"
#include "sim/scripting/ActionList.h"
#include "sim/scripting/Checkpoint.h"
#include "sim/scripting/LevelResourceContext.h"
#include "sim/scripting/LoadComplaints.h"
#include "sim/stategraph/GlobalConditions.h"
#include "util/BinaryReader.h"
#include "util/FileSystem.h"
#include "util/Log.h"
#include "util/LuaObject.h"
#include "util/Units.h"

#include <cstdio>

namespace Sim
{
namespace
{

/// Levels named "3_2" and the like spawn their world's own variants of item types.
std::string WorldSuffix(const std::string& levelName)
{
    int world = 0;
    int level = 0;
    const bool isNumbered = std::sscanf(levelName.c_str(), "%9d_%9d", &world, &level) == 2;
    return isNumbered && world > 1 ? "_w" + std::to_string(world) : "";
}

template <class Contents>
bool ReadBinaryFile(const std::string& path, Contents& contents, std::string& failure)
{
    const Util::FileData file = Util::LoadFile(path);
    BinaryReader reader(file.Bytes());
    if (file && contents.Read(reader))
        return true;
    failure = path + ": " + (file ? reader.FailureReason() : "cannot be read");
    return false;
}

void ReportSegmentsOutside(const AABB& bounds, const std::vector<sLevelSegment>& segments)
{
    for (const sLevelSegment& segment : segments)
        if (!bounds.Contains(segment.start) || !bounds.Contains(segment.end))
            LogInfo(LogChannel::Game, "Static collision segment at (%.2f, %.2f)->(%.2f, %.2f) is outside level bounds!",
                    segment.start.x, segment.start.y, segment.end.x, segment.end.y);
}

std::unique_ptr<Physics::cGeo> BuildGeo(const std::string& name, const std::vector<sLevelSegment>& segments)
{
    auto geo = std::make_unique<Physics::cGeo>(name);
    for (const sLevelSegment& segment : segments)
        geo->AddSegment(segment.start, segment.end, segment.tags, segment.passable);
    geo->LinkEdges();
    return geo;
}

sStaticLightRecord BuildStaticLight(const sLevelLight& light, std::size_t index)
{
    sStaticLightRecord record{light.name};
    record.renderHandle = static_cast<std::uint32_t>(index);
    for (const Vect2 corner : light.corners)
    {
        record.bounds.Extend(corner);
        record.triangles.push_back({corner});
    }
    return record;
}

void AdoptLevelFile(LevelData& level, sLevelFile file)
{
    level.bounds = file.bounds;
    level.widthInCells = file.widthInCells;
    level.heightInCells = file.heightInCells;

    ReportSegmentsOutside(file.bounds, file.staticSegments);
    level.staticGeo = BuildGeo(level.name + "_static", file.staticSegments);
    if (!file.occlusionSegments.empty())
        level.occlusionGeo = BuildGeo(level.name + "_occlude", file.occlusionSegments);
    if (!file.lightOcclusionSegments.empty())
        level.lightOcclusionGeo = BuildGeo(level.name + "_locclude", file.lightOcclusionSegments);

    level.shimmyNodes = std::move(file.shimmyNodes);
    level.swingPoints = std::move(file.swingPoints);
    level.pointGroups = std::move(file.pointGroups);
    for (const sLevelLight& light : file.staticLights)
        level.staticLights.push_back(BuildStaticLight(light, level.staticLights.size()));
}

/// Loads a level's script entry by entry, so that a failure names the entry's source: the file and line that the
/// content build wrote beside it, else the file that it came from.
class cScriptLoader
{
public:
    cScriptLoader(LevelData& level, const LuaObject& script, const std::string& path)
        : level(level), script(script), path(path), context{&level, level.registry.get()}, complaints(script)
    {
    }

    /// The order matters: saved games name actions and checkpoints by the ids that they get here.
    bool LoadActions()
    {
        if (!LoadList(level.globalActions, script.Table("Actions")))
            return false;
        for (const LuaObject& entry : script.Table("ActionMap").Array())
            if (!LoadList(level.actionMap[entry.GetHash("name")], entry.Table("actions")))
                return false;
        complaints.Take();
        LuaObject failed;
        const bool isLoaded = level.checkpoints->LoadLua(script.Table("Checkpoints"), context, &failed);
        KeepMistakes(script["Checkpoints"]);
        if (isLoaded)
            return true;
        LogInfo(LogChannel::Game, "LevelData::LoadActions -- failed loading checkpoints table.");
        return Refuse(failed);
    }

    /// Without a place for the player, a level that a player starts would only ever restore him to nowhere. Said in
    /// the designer's words; the game mode logs its own line when it meets such a level.
    void FindPlayerSpawnFault() const
    {
        const Checkpoint* initial = level.checkpoints->GetInitial();
        const std::string place = PlaceOf(script["Checkpoints"]["Initial"]);
        if (!initial)
            level.playerSpawnFault = place + ": no checkpoint is the initial one: give one checkpoint{ initial = true, "
                                             "SpawnLocation = { x, y } }, where the player appears";
        else if (initial->spawnLocations.empty())
            level.playerSpawnFault = place +
                                     ": checkpoint: the initial checkpoint must give a 'SpawnLocation' { x, y }, "
                                     "where the player appears";
    }

    /// Keeps the mistakes that no entry of the script took, at the script's place.
    void KeepLeftMistakes()
    {
        for (std::string& mistake : complaints.TakeMistakes(path))
            level.scriptMistakes.push_back(std::move(mistake));
    }

    std::string failure;

private:
    bool LoadList(ActionList& actions, const LuaObject& list)
    {
        for (const LuaObject& entry : list.Values())
        {
            complaints.Take();
            const bool isLoaded = LoadActionEntry(actions, entry, context);
            KeepMistakes(entry);
            if (!isLoaded)
                return Refuse(entry);
        }
        return true;
    }

    void KeepMistakes(const LuaObject& entry)
    {
        for (std::string& mistake : complaints.TakeMistakes(PlaceOf(entry)))
            level.scriptMistakes.push_back(std::move(mistake));
    }

    std::string PlaceOf(const LuaObject& entry) const
    {
        for (const LuaObject& holder : {entry, script})
            if (std::string place = holder.GetString(kSourceKey); !place.empty())
                return place;
        return path;
    }

    /// Names the innermost action or condition that did not load where it has a place of its own, else the entry.
    bool Refuse(const LuaObject& entry)
    {
        const std::string place = complaints.Place().empty() ? PlaceOf(entry) : complaints.Place();
        const std::string reasons = complaints.Take();
        failure = place + ": " + (reasons.empty() ? "an action or a checkpoint does not load" : reasons);
        return false;
    }

    LevelData& level;
    const LuaObject& script;
    const std::string& path;
    const LevelResourceContext context;
    cLoadComplaints complaints; ///< Also names the fields of the script's entries that hold what they cannot use.
};

bool LoadScript(LevelData& level, const std::string& path, std::string& failure)
{
    LuaObject script;
    if (!script.LoadFile(path))
    {
        failure = "its script does not run"; // The interpreter has named the file.
        return false;
    }
    cScriptLoader loader(level, script, path);
    const bool isLoaded = loader.LoadActions();
    loader.KeepLeftMistakes();
    if (!isLoaded)
    {
        failure = loader.failure;
        return false;
    }
    loader.FindPlayerSpawnFault();
    return true;
}

} // namespace

LevelData::LevelData(std::string_view levelName)
    : name(levelName), substitutions{{"WORLD", WorldSuffix(name)}}, soundMesh(std::make_unique<AI::cSoundMesh>()),
      map(std::make_unique<LevelMap>()), scenery(std::make_unique<sLevelScenery>()),
      navParams(std::make_unique<AI::sNavGenerationParams>()), cameraSettings(std::make_unique<CameraSettings>()),
      registry(std::make_unique<LevelResourceRegistry>()), globalConditions(std::make_unique<cGlobalConditions>()),
      checkpoints(std::make_unique<CheckpointContainer>())
{
}

LevelData::~LevelData() = default;

bool LevelData::Load(std::string& failure)
{
    const std::string folder = Util::MakePath(kLevelsFolder, name);
    const auto pathOf = [&](std::string_view file) { return Util::MakePath(folder, file); };

    sLevelFile file;
    if (!ReadBinaryFile(pathOf(kLevelFileName), file, failure) ||
        !ReadBinaryFile(pathOf(kSoundMeshFileName), *soundMesh, failure) ||
        !ReadBinaryFile(pathOf(kMapFileName), *map, failure) ||
        !ReadBinaryFile(pathOf(kSceneryFileName), *scenery, failure))
        return false;
    AdoptLevelFile(*this, std::move(file));
    scenery->LoadResources(folder);

    if (!cameraSettings->Load(name, failure))
        return false;
    scriptMistakes = cameraSettings->mistakes;
    globalConditions->Load();
    if (!LoadScript(*this, pathOf(kScriptFileName), failure))
        return false;
    navParams->Load();
    return true;
}

Vect2 LevelData::GetWorldSize() const
{
    return Vect2{float(widthInCells), float(heightInCells)} * kUnitsPerCell;
}

std::string LevelData::Substitute(std::string_view text) const
{
    std::string result(text);
    for (const auto& [key, value] : substitutions)
    {
        const std::string placeholder = "%" + key + "%";
        for (std::size_t at = 0; (at = result.find(placeholder, at)) != std::string::npos; at += value.size())
            result.replace(at, placeholder.size(), value);
    }
    return result;
}

void LevelData::RunGlobalActions(const Context& context) const
{
    ExecuteActionList(globalActions, context);
}

void LevelData::RunActionMap(cHashedString entry, const Context& context) const
{
    if (const auto found = actionMap.find(entry); found != actionMap.end())
        ExecuteActionList(found->second, context);
}

} // namespace Sim
