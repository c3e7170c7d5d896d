#include "fx/peg/PEGEffectDefinitionManager.h"

#include "util/BinaryReader.h"
#include "util/FileSystem.h"
#include "util/Log.h"
#include "util/Path.h"
#include "util/StringUtil.h"

std::unique_ptr<PEGEffectDefinition> PEGEffectDefinitionManager::LoadResource(const std::string& name,
                                                                              std::string& path, EmptyLoadContext&)
{
    path = Util::MakePath("peg", name);
    const Util::FileData file = Util::LoadFile(path);
    if (!file)
    {
        LogError(LogChannel::Load, "PEGEffectDefinitionManager::LoadResource -- couldn't open file '%s'", path.c_str());
        return nullptr;
    }

    auto definition = std::make_unique<PEGEffectDefinition>(path);
    BinaryReader reader(file.Bytes());
    if (definition->Load(reader))
        return definition;
    path += Util::Format(": %s", reader.FailureReason());
    return nullptr;
}
