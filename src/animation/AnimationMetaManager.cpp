#include "animation/AnimationMetaManager.h"

#include "animation/Animation.h"
#include "animation/CanimFormat.h"
#include "util/BinaryReader.h"
#include "util/FileSystem.h"
#include "util/Log.h"
#include "util/StringUtil.h"

#include <algorithm>
#include <mutex>

namespace Animation
{
namespace
{

constexpr std::string_view kFolder = "canim-meta";
constexpr std::string_view kExtension = "canim-meta";
constexpr std::size_t kSmallestPropertyBytes = 24;

} // namespace

bool cCanimMeta::Read(BinaryReader& reader)
{
    const std::uint32_t version = reader.ReadU32();
    if (version > Format::kMetaFlagsVersion)
    {
        LogInfo(LogChannel::Game, "cAnimMetaData::LoadFromFile -- unexpected version (%u), expected v%u", version,
                Format::kMetaFlagsVersion);
        return reader.Fail("the format is too new");
    }

    while (const auto animation = reader.Read<cHashedString>())
    {
        auto& list = properties[animation];
        list.resize(reader.ReadCount(kSmallestPropertyBytes));
        for (auto& property : list)
            property = ReadMetaProperty(reader, version);
    }
    return reader.Ok();
}

void cAnimationMetaManager::RefreshFileList()
{
    std::vector<cHashedString> names;
    for (const std::string& file : Util::ListFiles(kFolder, kExtension))
        names.emplace_back(Util::RemoveExtension(file));
    std::ranges::sort(names);

    const std::scoped_lock lock(mutex);
    fileNames = std::move(names);
}

bool cAnimationMetaManager::HasMetaFile(std::string_view name) const
{
    const std::scoped_lock lock(mutex);
    return std::ranges::binary_search(fileNames, cHashedString(name));
}

std::unique_ptr<cCanimMeta> cAnimationMetaManager::LoadResource(const std::string& name, std::string& path,
                                                                EmptyLoadContext&)
{
    path = Util::MakePath(kFolder, name, kExtension);
    const Util::FileData file = Util::LoadFile(path);
    if (!file)
    {
        LogInfo(LogChannel::Game, "cAnimMetaData::LoadFromFile -- couldn't open file '%s'", path.c_str());
        return nullptr;
    }

    auto meta = std::make_unique<cCanimMeta>();
    if (BinaryReader reader(file.Bytes()); !meta->Read(reader))
    {
        path += Util::Format(": %s", reader.FailureReason());
        return nullptr;
    }

    for (const auto& [animation, list] : meta->properties)
        for (const auto& property : list)
            property->attachment = attacher ? attacher(*property) : nullptr;
    return meta;
}

std::span<const std::unique_ptr<MetaPropertyBase>> GetAnimationMeta(const cAnimation& animation)
{
    if (const cCanimMeta* meta = cAnimationMetaManager::Instance().GetById(animation.GetCanimId()))
        if (const auto found = meta->properties.find(animation.GetNameHash()); found != meta->properties.end())
            return found->second;
    return {};
}

} // namespace Animation
