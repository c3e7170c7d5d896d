#include "sim/ai/graph/BehaviourGraphManager.h"

#include "util/Log.h"
#include "util/LuaObject.h"
#include "util/Path.h"

#include <utility>

namespace AI
{
std::unique_ptr<cBehaviourGraph> cBehaviourGraphManager::LoadResource(const std::string& name, std::string& path,
                                                                      EmptyLoadContext&)
{
    path = Util::MakePath("behaviourgraphs", name, "lua");
    LuaObject file;
    if (!file.LoadFile(path))
    {
        LogInfo(LogChannel::Game, "could not load lua file: %s", path.c_str());
        return nullptr;
    }
    auto graph = std::make_unique<cBehaviourGraph>();
    return graph->LoadFromLua(file) ? std::move(graph) : nullptr;
}
} // namespace AI
