#pragma once

#include "fx/EffectServices.h"
#include "sim/core/ResourceHandle.h"
#include "util/ResourceReference.h"

/// The effect services, through which the simulation loads the effects that its data names.
class cGameEffectServices : public FX::sEffectServices
{
public:
    cGameEffectServices()
    {
        Sim::SetResourceLoader(Sim::ResourceKind::Effect, ReferenceResource<FX::FXManager>);
        Sim::SetResourceLoader(Sim::ResourceKind::PegEffect, ReferenceResource<PEGEffectDefinitionManager>);
    }

    ~cGameEffectServices()
    {
        Sim::SetResourceLoader(Sim::ResourceKind::Effect, nullptr);
        Sim::SetResourceLoader(Sim::ResourceKind::PegEffect, nullptr);
    }
};
