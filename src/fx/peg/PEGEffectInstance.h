#pragma once

#include "fx/peg/PEGEffectDefinition.h"
#include "util/TagSet.h"

#include <cstdint>
#include <span>

/// One live PEG effect. It holds no reference on its definition.
struct PEGEffectInstance
{
    /// Null when it is not loaded.
    const PEGEffectDefinition* FindDefinition() const;

    void SetParameter(cHashedString name, const sValue& value) { overrides.Set(name, value); }
    /// Its own value, or else that of the first emitter that has one.
    const sValue* FindParameter(cHashedString name) const;
    /// The same, with a value of no type for a missing one.
    sValue GetParameter(cHashedString name) const;

    float GetNormalisedTime() const;

    std::uint32_t ownerId = 0; ///< An item's id, a layer's number or a name's hash, by its category.
    sPEGParameters overrides{};
    float age = 0.0f;
    cHashedString definitionId{};
    cTagSet tags{}; ///< For picking what to stop.
};

using PEGInstanceSpan = std::span<const PEGEffectInstance>;

/// The run of one owner in a list that is sorted by owner.
PEGInstanceSpan FindOwnerRun(PEGInstanceSpan instances, std::uint32_t ownerId);

/// Calls `visit(instance, emitter, normalisedTime)` for every emitter of one kind.
template <class Visit>
void ForEachEmitter(PEGInstanceSpan instances, PEGEmitterKind kind, Visit&& visit)
{
    for (const PEGEffectInstance& instance : instances)
        if (const PEGEffectDefinition* definition = instance.FindDefinition())
            for (const PEGEmitter& emitter : definition->emitters)
                if (emitter.kind == kind)
                    visit(instance, emitter, definition->Normalise(instance.age));
}
