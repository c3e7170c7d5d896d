#pragma once

#include "fx/FXInstanceStateRegistry.h"
#include "fx/FXManager.h"
#include "fx/particles/ParticleSystem.h"
#include "fx/peg/PEGEffectDefinitionManager.h"

namespace FX
{

/// All that effects need in order to load and play. The graphics device, the thread manager and the managers of
/// textures, fonts and animations must outlive it.
struct sEffectServices
{
    FXInstanceStateRegistry instanceStates;
    ParticleSystem particles;
    PEGEffectDefinitionManager pegDefinitions;
    FXManager effects;
};

} // namespace FX
