#include "sim/core/ResourceHandle.h"

#include "util/LuaObject.h"

#include <map>
#include <utility>

namespace Sim
{

namespace
{

constexpr std::size_t kMaxNameLength = 63;

/// Set before any loading starts, and only read from then on.
std::map<ResourceKind, ResourceLoader> loaders;

} // namespace

void SetResourceLoader(ResourceKind kind, ResourceLoader loader)
{
    if (loader)
        loaders[kind] = std::move(loader);
    else
        loaders.erase(kind);
}

bool cResourceHandle::Set(ResourceKind kind, std::string_view newName, bool deferred)
{
    name = newName;
    id = cHashedString(name);
    const auto loader = loaders.find(kind);
    const bool loads = !name.empty() && !deferred && loader != loaders.end();
    reference = loads ? loader->second(name) : nullptr;
    return !loads || reference;
}

bool cResourceHandle::Load(ResourceKind kind, const LuaObject& lua, const char* key)
{
    return !lua.Has(key) || Set(kind, lua.GetString(key, kMaxNameLength), lua.GetOr("noload", false));
}

} // namespace Sim
