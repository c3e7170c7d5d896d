#include "sim/scripting/LevelResource.h"

namespace Sim
{

LevelResource::~LevelResource()
{
    if (registry)
        registry->resources[std::size_t(resourceId)] = nullptr;
}

LevelResourceRegistry::~LevelResourceRegistry()
{
    for (LevelResource* resource : resources)
        if (resource)
            resource->registry = nullptr;
}

std::int32_t LevelResourceRegistry::Register(LevelResource& resource)
{
    resource.registry = this;
    resource.resourceId = std::int32_t(resources.size());
    resources.push_back(&resource);
    return resource.resourceId;
}

} // namespace Sim
