#pragma once

#include "sim/core/LevelNodes.h"
#include "util/AABB.h"
#include "util/HashedString.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CameraSettings;

namespace AI
{
class cSoundMesh;
struct sNavGenerationParams;
} // namespace AI

namespace Physics
{
class cGeo;
}

namespace Sim
{

class CheckpointContainer;
class LevelResourceRegistry;
class SimAction;
class cGlobalConditions;
struct Context;
struct LevelMap;
struct sLevelScenery;
struct sStaticLightRecord;

/// All that is read from a level's files. It is filled on the level-load job and only read while the level is
/// played, so one copy serves every restart. Only the geometries can be null.
class LevelData
{
public:
    using Actions = std::vector<std::unique_ptr<SimAction>>;

    /// An empty level.
    explicit LevelData(std::string_view levelName = {});
    ~LevelData();

    /// Reads the files in "levels/NAME". On failure, `failure` names the file and the reason; discard the level then.
    bool Load(std::string& failure);

    /// The size of the cell grid, which starts at the origin, in world units.
    Vect2 GetWorldSize() const;

    /// Replaces each "%KEY%" of the substitution table.
    std::string Substitute(std::string_view text) const;

    /// Runs the script's "Actions".
    void RunGlobalActions(const Context& context) const;
    /// Runs the "ActionMap" entry of that name, if there is one.
    void RunActionMap(cHashedString entry, const Context& context) const;

    std::string name;
    AABB bounds{{}, {}};
    int widthInCells = 0;
    int heightInCells = 0;
    std::map<std::string, std::string> substitutions;

    std::unique_ptr<Physics::cGeo> staticGeo;
    std::unique_ptr<Physics::cGeo> occlusionGeo;      ///< Blocks sight in place of `staticGeo`.
    std::unique_ptr<Physics::cGeo> lightOcclusionGeo; ///< Blocks only light.
    std::unique_ptr<AI::cSoundMesh> soundMesh;
    std::unique_ptr<LevelMap> map;
    std::unique_ptr<sLevelScenery> scenery;

    std::vector<sLevelShimmyNode> shimmyNodes;
    std::vector<sLevelSwingPoint> swingPoints;
    std::vector<sStaticLightRecord> staticLights;
    std::vector<std::vector<Vect2>> pointGroups;
    std::unique_ptr<AI::sNavGenerationParams> navParams;
    std::unique_ptr<CameraSettings> cameraSettings; ///< Read before the actions, which may name its eases.

    /// Declared before the actions and checkpoints, which leave it as they are destroyed.
    std::unique_ptr<LevelResourceRegistry> registry;
    std::unique_ptr<cGlobalConditions> globalConditions;
    Actions globalActions;
    std::map<cHashedString, Actions> actionMap;
    std::unique_ptr<CheckpointContainer> checkpoints;
    /// Why a player could not appear in the level, as the source and the reason; empty when the initial checkpoint
    /// gives him a place. A level without players loads all the same.
    std::string playerSpawnFault;
    /// The fields of the script that hold what their entry cannot use, and the cameras left out, one line each with
    /// the source: the level plays with their defaults, or without the camera, as the log says.
    std::vector<std::string> scriptMistakes;
};

} // namespace Sim
