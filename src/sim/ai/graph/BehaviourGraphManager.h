#pragma once

#include "sim/ai/graph/BehaviourGraph.h"
#include "util/ResourceManager.h"
#include "util/Singleton.h"

#include <memory>
#include <string>

namespace AI
{
/// Loads and shares the graphs of the folder "behaviourgraphs".
class cBehaviourGraphManager : public cSingleton<cBehaviourGraphManager>, public cResourceManager<cBehaviourGraph>
{
public:
    const char* GetTypeName() const override { return "BehaviourGraph"; }

private:
    std::unique_ptr<cBehaviourGraph> LoadResource(const std::string& name, std::string& path,
                                                  EmptyLoadContext& context) override;
};
} // namespace AI
