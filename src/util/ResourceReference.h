#pragma once

#include "util/HashedString.h"

#include <memory>
#include <string>

/// Loads a resource through its singleton manager and returns a token that keeps it loaded; null when it cannot be
/// loaded. The token may outlive the manager.
template <class Manager>
std::shared_ptr<const void> ReferenceResource(const std::string& name)
{
    const void* resource = Manager::Exists() ? Manager::Instance().Load(name) : nullptr;
    if (!resource)
        return nullptr;
    return {resource, [id = cHashedString(name)](const void*) {
                if (Manager::Exists())
                    Manager::Instance().Release(id);
            }};
}
