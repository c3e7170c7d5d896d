#include "sim/stategraph/StateGraphManager.h"

#include "util/Log.h"
#include "util/LuaObject.h"
#include "util/Path.h"

namespace StateGraph
{

std::unique_ptr<cStateGraph> cStateGraphManager::LoadResource(const std::string& name, std::string& path,
                                                              StateGraphLoadContext& context)
{
    path = Util::MakePath("stategraphs", name, "lua");
    LuaObject file;
    if (!file.LoadFile(path))
    {
        LogInfo(LogChannel::Game, "Could not load file %s", path.c_str());
        return nullptr;
    }

    auto graph = std::make_unique<cStateGraph>();
    if (!graph->LoadFromLua(file, context))
    {
        LogInfo(LogChannel::Game, "Error parsing stategraph file %s", path.c_str());
        return nullptr;
    }
    return graph;
}

} // namespace StateGraph
