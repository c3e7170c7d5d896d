#pragma once

#include "util/HashedString.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

struct EmptyLoadContext
{
};

namespace Util
{
cHashedString LocalizedResourceId(cHashedString id);
std::string LocalizedResourceName(std::string_view name);
void LogResourceFailure(const std::string& name, const std::string& path);
} // namespace Util

/// Shares resources by name hash and counts their references. Every id is first mapped to its
/// variant for the current language. Safe from any thread: loading and deleting run outside the
/// lock, so a resource may load and release others.
template <class T, class Context = EmptyLoadContext>
class cResourceManager
{
public:
    cResourceManager() = default;
    cResourceManager(const cResourceManager&) = delete;
    cResourceManager& operator=(const cResourceManager&) = delete;
    virtual ~cResourceManager() { DeleteAll(); }

    virtual const char* GetTypeName() const = 0;

    /// Adds a reference, loading the resource first when it is new. An empty id stands for the hash
    /// of the name. Null when the load fails or is still going on, which also ends reference cycles.
    T* Load(std::string_view name, cHashedString id = {}, Context context = {})
    {
        const cHashedString key = Util::LocalizedResourceId(id ? id : cHashedString(name));
        {
            const std::lock_guard lock(mutex);
            if (FindLoad(key) != loads.end() || failures.contains(key))
                return nullptr;
            if (const auto found = resources.find(key); found != resources.end())
            {
                ++found->second.references;
                return found->second.resource.get();
            }
            loads.push_back({key});
        }

        const std::string localizedName = Util::LocalizedResourceName(name);
        std::string path;
        std::unique_ptr<T> resource = LoadResource(localizedName, path, context);
        if (!resource)
            Util::LogResourceFailure(localizedName, path);
        return FinishLoad(key, resource);
    }

    /// Adds a reference under `id` for a resource made elsewhere, which replaces any earlier one.
    /// Null, and the resource is deleted, while that id is being loaded.
    T* Insert(cHashedString id, std::unique_ptr<T> resource)
    {
        const cHashedString key = Util::LocalizedResourceId(id);
        std::unique_ptr<T> replaced;
        const std::lock_guard lock(mutex);
        if (FindLoad(key) != loads.end())
            return nullptr;
        sEntry& entry = resources[key];
        ++entry.references;
        if (entry.resource)
            replaced = Unload(entry);
        entry.resource = std::move(resource);
        return entry.resource.get();
    }

    /// Drops a reference. Releasing a resource that is still loading abandons that load.
    void Release(cHashedString id)
    {
        const cHashedString key = Util::LocalizedResourceId(id);
        std::unique_ptr<T> unloaded;
        const std::lock_guard lock(mutex);
        if (const auto load = FindLoad(key); load != loads.end())
            load->abandoned = true;
        const auto found = resources.find(key);
        if (found == resources.end() || --found->second.references > 0)
            return;
        unloaded = Unload(found->second);
        resources.erase(found);
    }

    /// The loaded resource, without a new reference.
    T* GetById(cHashedString id) const
    {
        const cHashedString key = Util::LocalizedResourceId(id);
        const std::lock_guard lock(mutex);
        const auto found = resources.find(key);
        return found == resources.end() ? nullptr : found->second.resource.get();
    }

    std::size_t LoadedCount() const
    {
        const std::lock_guard lock(mutex);
        return resources.size();
    }

    /// Lets the resources whose loads failed be tried again.
    void ForgetFailures()
    {
        const std::lock_guard lock(mutex);
        failures.clear();
    }

protected:
    /// Makes the resource, or null. `path` takes the file that was tried, for the failure message.
    virtual std::unique_ptr<T> LoadResource(const std::string& name, std::string& path, Context& context) = 0;
    /// Asked, under the lock, when the last reference goes. Answering false takes over ownership.
    virtual bool CanUnload(T*) { return true; }
    /// Called, under the lock, with each newly loaded resource.
    virtual void OnLoaded(T*) {}

    /// From now on a failed load is not tried again, nor reported again, until `ForgetFailures`.
    void RememberFailures() { remembersFailures = true; }

    /// Deletes whatever is still referenced. A manager whose resources call it from their
    /// destructors does this in its own destructor, while it is still whole.
    void DeleteAll()
    {
        std::unordered_map<cHashedString, sEntry> doomed;
        const std::lock_guard lock(mutex);
        doomed.swap(resources);
    }

    mutable std::recursive_mutex mutex;

private:
    struct sEntry
    {
        std::unique_ptr<T> resource;
        int references = 0;
    };

    struct sLoad
    {
        cHashedString key;
        bool abandoned = false;
    };

    auto FindLoad(cHashedString key) { return std::ranges::find(loads, key, &sLoad::key); }

    /// Takes the resource out of `resource` unless its load was abandoned.
    T* FinishLoad(cHashedString key, std::unique_ptr<T>& resource)
    {
        const std::lock_guard lock(mutex);
        const auto load = FindLoad(key);
        const bool abandoned = load->abandoned;
        loads.erase(load);
        if (!resource && !abandoned && remembersFailures)
            failures.insert(key);
        if (!resource || abandoned)
            return nullptr;
        T* const loaded = resource.get();
        resources[key] = {std::move(resource), 1};
        OnLoaded(loaded);
        return loaded;
    }

    /// Empties the entry and returns what the caller must delete once it has let go of the lock.
    std::unique_ptr<T> Unload(sEntry& entry)
    {
        T* const resource = entry.resource.release();
        return std::unique_ptr<T>(CanUnload(resource) ? resource : nullptr);
    }

    std::unordered_map<cHashedString, sEntry> resources;
    std::vector<sLoad> loads;
    std::unordered_set<cHashedString> failures;
    bool remembersFailures = false;
};
