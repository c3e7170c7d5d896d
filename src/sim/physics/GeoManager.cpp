#include "sim/physics/GeoManager.h"

#include "sim/physics/Geo.h"

namespace Physics
{

cGeoManager::cGeoManager() = default;
cGeoManager::~cGeoManager() = default;

const cGeo* cGeoManager::AddGeo(std::unique_ptr<cGeo> geo, cHashedString id)
{
    const std::scoped_lock lock(mutex);
    sEntry& entry = entries[id];
    if (entry.references++ == 0)
        entry.geo = std::move(geo);
    return entry.geo.get();
}

const cGeo* cGeoManager::FindGeo(cHashedString id) const
{
    const std::scoped_lock lock(mutex);
    const auto found = entries.find(id);
    return found != entries.end() ? found->second.geo.get() : nullptr;
}

void cGeoManager::Release(cHashedString id)
{
    const std::scoped_lock lock(mutex);
    const auto found = entries.find(id);
    if (found != entries.end() && --found->second.references == 0)
        entries.erase(found);
}

} // namespace Physics
