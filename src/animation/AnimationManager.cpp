#include "animation/AnimationManager.h"

#include "animation/ItemAnimSet.h"
#include "util/BinaryReader.h"
#include "util/FileSystem.h"
#include "util/Log.h"
#include "util/StringUtil.h"

#include <mutex>

namespace Animation
{
namespace
{

/// Reads a canim from its folder or else from its zip, which stays mounted for the textures while this lives.
class cCanimFile
{
public:
    cCanimFile(const std::string& requestedName, const std::string& baseName, const std::string& path)
        : data(Util::LoadFile(path))
    {
        if (!data)
            LoadFromArchive(requestedName, Util::ToLowerCopy("canims/" + baseName + ".zip"), path);
    }

    ~cCanimFile()
    {
        if (!mountedArchive.empty())
            Util::UnmountFS(mountedArchive);
    }

    Util::FileData data;

private:
    void LoadFromArchive(const std::string& requestedName, const std::string& archive, const std::string& path)
    {
        const std::string folder = Util::GetRealDirectory(archive);
        if (folder.empty())
        {
            LogInfo(LogChannel::Game, "cAnimationManager::LoadResource -- couldn't find filesystem path for %s",
                    requestedName.c_str());
            return;
        }

        if (const std::string hostPath = folder + "/" + archive; Util::MountFS("canims/", hostPath))
            mountedArchive = hostPath;
        data = Util::LoadFile(path);
        if (!data)
            LogInfo(LogChannel::Game, "cAnimationManager::LoadResource -- couldn't open file '%s'", path.c_str());
    }

    std::string mountedArchive;
};

} // namespace

const cAnimation* cAnimationManager::FindAnimation(cHashedString canimId, cHashedString name, cHashedString label) const
{
    const std::scoped_lock lock(mutex);
    const cCanim* canim = GetById(canimId);
    const cAnimation* animation = canim ? canim->Find(name) : nullptr;
    return animation && (!label || animation->HasLabel(label)) ? animation : nullptr;
}

void cAnimationManager::AcquireLookupTable(cHashedString key)
{
    const std::scoped_lock lock(mutex);
    if (const auto [table, isNew] = tables.try_emplace(key); !isNew)
        ++table->second.references;
}

void cAnimationManager::ReleaseLookupTable(cHashedString key)
{
    const std::scoped_lock lock(mutex);
    if (const auto table = tables.find(key); table != tables.end() && --table->second.references <= 0)
        tables.erase(table);
}

void cAnimationManager::BuildLookupTable(cHashedString canimId, cHashedString key)
{
    const std::scoped_lock lock(mutex);
    const cCanim* canim = GetById(canimId);
    if (!canim)
        return;

    sLookupTable& table = tables[key];
    for (const auto& [name, animation] : canim->GetAnimations())
    {
        if (animation->GetLabels().empty())
            table.entries[name.value] = animation.get();
        for (const sAnimLabel& label : animation->GetLabels())
            table.entries[name.value ^ label.name.value] = animation.get();
    }
}

const cAnimation* cAnimationManager::FindInLookupTable(cHashedString key, cHashedString name, cHashedString label) const
{
    const std::scoped_lock lock(mutex);
    const auto table = tables.find(key);
    if (table == tables.end())
        return nullptr;

    const auto entry = table->second.entries.find(name.value ^ label.value);
    return entry != table->second.entries.end() ? entry->second : nullptr;
}

void cAnimationManager::ReplaceCanim(const cCanim& old, const cCanim* replacement)
{
    const std::scoped_lock lock(mutex);
    for (auto& [key, table] : tables)
    {
        for (auto& [entryKey, animation] : table.entries)
            if (const cHashedString name = animation->GetNameHash(); old.Find(name) == animation)
                animation = replacement ? replacement->Find(name) : nullptr;
        std::erase_if(table.entries, [](const auto& entry) { return entry.second == nullptr; });
    }
}

std::unique_ptr<cCanim> cAnimationManager::LoadResource(const std::string& name, std::string& path, EmptyLoadContext&)
{
    const std::string baseName(Util::RemoveExtension(Util::GetFileName(name)));
    path = Util::MakePath("canims/" + baseName, baseName, "canim");
    const cCanimFile file(name, baseName, path);
    if (!file.data)
        return nullptr;

    auto canim = std::make_unique<cCanim>(baseName);
    if (BinaryReader reader(file.data.Bytes()); !canim->Read(reader, name))
    {
        path += Util::Format(": %s", reader.FailureReason());
        return nullptr;
    }
    if (loadMetadata)
        canim->LoadMetadata();
    return canim;
}

bool cAnimationManager::CanUnload(cCanim* canim)
{
    ReplaceCanim(*canim, nullptr);
    // However many still hold such a table.
    std::erase_if(tables, [](const auto& table) { return table.second.entries.empty(); });
    return true;
}

const cAnimation* FindItemAnimation(const sItemAnimSet& set, cHashedString name, cHashedString label)
{
    const cAnimationManager& manager = cAnimationManager::Instance();
    if (name == set.overrideName)
        return set.overrideCanim ? manager.FindAnimation(set.overrideCanim, name) : nullptr;
    if (const cAnimation* animation = manager.FindInLookupTable(set.lookupKey, name, label))
        return animation;
    return set.fallbackCanim ? manager.FindAnimation(set.fallbackCanim, name) : nullptr;
}

} // namespace Animation
