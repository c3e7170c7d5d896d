#include "fx/FXManager.h"

#include "fx/particles/ParticleSystem.h"
#include "util/BinaryReader.h"
#include "util/FileSystem.h"
#include "util/Heap.h"
#include "util/Path.h"
#include "util/StringUtil.h"

namespace FX
{

FXManager::FXManager()
{
    Heap::Init(HeapId::Particles, kParticleHeapSize);
}

FXManager::~FXManager()
{
    if (ParticleSystem::Exists())
        ParticleSystem::Instance().ReleaseAllEmitters();
    Heap::Clear(HeapId::Particles);
    DeleteAll();
}

FXInstance FXManager::CreateInstance(cHashedString definitionId, const sTransformBlock& block) const
{
    const FXObjectData* definition = GetById(definitionId);
    return definition ? FXInstance(definitionId, *definition, block) : FXInstance();
}

std::unique_ptr<FXObjectData> FXManager::LoadResource(const std::string& name, std::string& path, EmptyLoadContext&)
{
    path = Util::MakePath("fx", name, "fx");
    const Util::FileData file = Util::LoadFile(path);
    if (!file)
        return nullptr;

    BinaryReader reader(file.Bytes());
    auto effect = LoadFX(reader);
    if (!effect)
        path += Util::Format(": %s", reader.FailureReason());
    return effect;
}

} // namespace FX
