#include "sim/physics/GeoManager.h"

#include <mutex>
#include <utility>

namespace Physics
{

const cGeo* cGeoManager::AddGeo(std::unique_ptr<cGeo> geo, cHashedString id)
{
    const std::lock_guard lock(mutex);
    return GetById(id) ? Load({}, id) : Insert(id, std::move(geo));
}

} // namespace Physics
