#pragma once

#include "fx/peg/PEGEffectDefinition.h"
#include "util/ResourceManager.h"
#include "util/Singleton.h"

/// Loads "peg/<name>", on any thread. The texture bank manager must outlive it.
class PEGEffectDefinitionManager : public cSingleton<PEGEffectDefinitionManager>,
                                   public cResourceManager<PEGEffectDefinition>
{
public:
    const char* GetTypeName() const override { return "PEGDef"; }

private:
    std::unique_ptr<PEGEffectDefinition> LoadResource(const std::string& name, std::string& path,
                                                      EmptyLoadContext&) override;
};
