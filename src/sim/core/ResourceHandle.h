#pragma once

#include "sim/core/Fwd.h"
#include "util/HashedString.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Sim
{

enum class ResourceKind : std::uint8_t
{
    Attributes,
    Effect,
    PegEffect,
    Sound,
};

/// Loads a resource and returns a token that keeps it loaded; null when it cannot be loaded.
using ResourceLoader = std::function<std::shared_ptr<const void>(const std::string& name)>;

/// Effects and sounds belong to the presentation, which plugs its loaders in here. Without one, every name is good.
void SetResourceLoader(ResourceKind kind, ResourceLoader loader);

/// Names a resource from data, and keeps it loaded for as long as any copy of the handle lives.
class cResourceHandle
{
public:
    /// False when the resource failed to load; the handle names it all the same. `deferred` skips the loading.
    bool Set(ResourceKind kind, std::string_view name, bool deferred = false);
    /// Sets the handle from a text field, deferred when the table says "noload". An absent field changes nothing.
    bool Load(ResourceKind kind, const LuaObject& lua, const char* key);

    bool IsEmpty() const { return name.empty(); }
    cHashedString GetId() const { return id; }
    const std::string& GetName() const { return name; }

private:
    cHashedString id;
    std::string name;
    std::shared_ptr<const void> reference;
};

} // namespace Sim
