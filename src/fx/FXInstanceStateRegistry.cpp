#include "fx/FXInstanceStateRegistry.h"

namespace FX
{

void FXInstanceStateRegistry::Create(StateId id)
{
    entries.try_emplace(id);
}

void FXInstanceStateRegistry::AddReference(StateId id)
{
    if (const auto entry = entries.find(id); entry != entries.end())
        ++entry->second.references;
}

bool FXInstanceStateRegistry::Release(StateId id)
{
    const auto entry = entries.find(id);
    if (entry == entries.end())
        return false;
    if (--entry->second.references == 0)
    {
        if (!entry->second.emitters.empty())
            released.push_back(std::move(entry->second.emitters));
        entries.erase(entry);
    }
    return true;
}

FXInstanceStateRegistry::EmitterStates* FXInstanceStateRegistry::Find(StateId id)
{
    const auto entry = entries.find(id);
    return entry != entries.end() ? &entry->second.emitters : nullptr;
}

cStateReference::cStateReference(StateId newId) : id(newId)
{
    if (FXInstanceStateRegistry::Exists())
        FXInstanceStateRegistry::Instance().Create(id);
}

cStateReference::cStateReference(const cStateReference& other) : id(other.id)
{
    if (id != kNoState && FXInstanceStateRegistry::Exists())
        FXInstanceStateRegistry::Instance().AddReference(id);
}

cStateReference& cStateReference::operator=(cStateReference other) noexcept
{
    std::swap(id, other.id);
    return *this;
}

cStateReference::~cStateReference()
{
    if (id != kNoState && FXInstanceStateRegistry::Exists())
        FXInstanceStateRegistry::Instance().Release(id);
}

} // namespace FX
