#include "fx/peg/PEGEffectInstance.h"

#include "fx/peg/PEGEffectDefinitionManager.h"

#include <algorithm>

const PEGEffectDefinition* PEGEffectInstance::FindDefinition() const
{
    using Manager = PEGEffectDefinitionManager;
    return Manager::Exists() ? Manager::Instance().GetById(definitionId) : nullptr;
}

const sValue* PEGEffectInstance::FindParameter(cHashedString name) const
{
    if (const sValue* value = overrides.Find(name))
        return value;
    if (const PEGEffectDefinition* definition = FindDefinition())
        for (const PEGEmitter& emitter : definition->emitters)
            if (const sValue* value = emitter.parameters.Find(name))
                return value;
    return nullptr;
}

sValue PEGEffectInstance::GetParameter(cHashedString name) const
{
    const sValue* value = FindParameter(name);
    return value ? *value : sValue();
}

float PEGEffectInstance::GetNormalisedTime() const
{
    const PEGEffectDefinition* definition = FindDefinition();
    return definition ? definition->Normalise(age) : age;
}

PEGInstanceSpan FindOwnerRun(PEGInstanceSpan instances, std::uint32_t ownerId)
{
    const auto run = std::ranges::equal_range(instances, ownerId, {}, &PEGEffectInstance::ownerId);
    return {run.begin(), run.end()};
}
