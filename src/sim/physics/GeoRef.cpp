#include "sim/physics/GeoRef.h"

#include "sim/core/ItemAnimation.h"
#include "sim/core/LevelData.h"
#include "sim/core/Simulation.h"
#include "sim/physics/GeoManager.h"

namespace Physics
{

const cGeo* cGeoRef::Resolve(const Sim::cSimulation& simulation) const
{
    switch (kind)
    {
    case Kind::Named: {
        const cGeo* level = simulation.GetLevelData().staticGeo.get();
        return level && level->GetId().value == id ? level : cGeoManager::Instance().FindGeo(cHashedString(id));
    }
    case Kind::Animated: {
        const Sim::cGameItem* item = simulation.FindGameItem(static_cast<Sim::ItemId>(id));
        return item ? Animation::CollectCollisionRegions(*item).geometry : nullptr;
    }
    case Kind::None:
        break;
    }
    return nullptr;
}

} // namespace Physics
