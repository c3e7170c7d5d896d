#include "fx/FXObjectData.h"

#include "fx/FXFormat.h"
#include "fx/nodes/NodeFactory.h"
#include "resources/TextureBankManager.h"
#include "util/Log.h"
#include "util/StringUtil.h"

#include <atomic>

namespace FX
{
namespace
{

constexpr AABB kBoundsOfOldFiles{{-3200.0f, -1800.0f}, {3200.0f, 1800.0f}};

bool CheckVersion(BinaryReader& reader, std::int32_t version)
{
    if (version <= kFileVersion)
        return true;
    LogInfo(LogChannel::Game, "Failed to load FX : incorrect version %d, expecting version %d.", version, kFileVersion);
    return reader.Fail("unknown version");
}

void ReadHeader(BinaryReader& reader, std::int32_t version, FXObjectData& effect)
{
    effect.name = ReadName(reader);
    effect.nameHash = cHashedString(effect.name);
    effect.bounds = version >= kVersionWithBounds ? reader.Read<AABB>() : kBoundsOfOldFiles;
    effect.trailSampleInterval = reader.ReadF32();
    effect.trailWindow = reader.ReadF32();
}

/// Every load gets a bank id of its own, so a reload never replaces images that are still in use.
void ReadTextureBank(BinaryReader& reader, FXObjectData& effect)
{
    static std::atomic<std::uint32_t> banksRead = 0;
    const cHashedString id(Util::Format("%s-textures-%u", effect.name.c_str(), ++banksRead));
    auto bank = Rendering::TextureBankManager::LoadFromReader(reader);
    if (bank && Rendering::TextureBankManager::Instance().Insert(id, std::move(bank)))
        effect.textureBank = id;
}

bool ReadTrees(BinaryReader& reader, std::int32_t version, FXObjectData& effect)
{
    FXLoadContext context{effect, reader, version};
    for (std::unique_ptr<FXNode>& root : effect.roots)
    {
        root = CreateNode(context);
        if (!root)
            return reader.Fail("a root node cannot be read");
        effect.endless |= root->HasEndlessLifetime();
    }
    effect.hasInstanceState = context.instanceStateCount > 0;
    return true;
}

} // namespace

FXObjectData::FXObjectData() = default;

FXObjectData::~FXObjectData()
{
    if (textureBank)
        Rendering::TextureBankManager::Instance().Release(textureBank);
}

std::unique_ptr<FXObjectData> LoadFX(BinaryReader& reader)
{
    reader.ExpectMagic(kFileMagic);
    const std::int32_t version = reader.ReadI32();
    if (!reader.Ok() || !CheckVersion(reader, version))
        return nullptr;

    auto effect = std::make_unique<FXObjectData>();
    ReadHeader(reader, version, *effect);
    if (reader.ReadBool())
        ReadTextureBank(reader, *effect);
    return ReadTrees(reader, version, *effect) ? std::move(effect) : nullptr;
}

} // namespace FX
