#include "sim/game/SimManagers.h"

#include "sim/ai/graph/BehaviourGraphManager.h"
#include "sim/core/AttributesManager.h"
#include "sim/core/ItemAnimation.h"
#include "sim/core/LevelDataManager.h"
#include "sim/game/GameModeParams.h"
#include "sim/physics/GeoManager.h"
#include "sim/scripting/SimActionFactory.h"
#include "sim/stategraph/StateGraphManager.h"

namespace Sim
{

/// Each holds references into those above it, and so is destroyed before them.
struct cSimManagers::sMembers
{
    Physics::cGeoManager geometries;
    cTovakActionFactory actions;
    StateGraph::cStateGraphManager stateGraphs;
    AI::cBehaviourGraphManager behaviourGraphs;
    cAttributesManager attributes;
    cGameModeParamsManager gameModes;
    cLevelDataManager levels;
};

cSimManagers::cSimManagers() : members(std::make_unique<sMembers>())
{
    Animation::AttachSimulationMetadata();
}

cSimManagers::~cSimManagers() = default;

} // namespace Sim
