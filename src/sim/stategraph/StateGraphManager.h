#pragma once

#include "sim/stategraph/StateGraph.h"
#include "util/ResourceManager.h"
#include "util/Singleton.h"

#include <memory>
#include <string>

namespace StateGraph
{

/// Loads "stategraphs/NAME.lua" once for all the item types that name it.
class cStateGraphManager final : public cSingleton<cStateGraphManager>,
                                 public cResourceManager<cStateGraph, StateGraphLoadContext>
{
public:
    const char* GetTypeName() const override { return "Stategraph"; }

private:
    std::unique_ptr<cStateGraph> LoadResource(const std::string& name, std::string& path,
                                              StateGraphLoadContext& context) override;
};

} // namespace StateGraph
