#include "sim/stategraph/GraphLoader.h"

#include "util/LogSystem.h"
#include "util/LuaObject.h"

#include <cstdarg>

namespace StateGraph
{

void sDebugInfo::Load(const LuaObject& owner)
{
    const LuaObject info = owner.Table("debuginfo");
    info.Get("linenumber", line);
    info.Get("filename", file);
}

bool sGraphLoader::AppendActions(Sim::ActionList& actions, const LuaObject& owner, const char* key) const
{
    return Sim::LoadActionList(actions, owner.Table(key), level, Sim::ListMode::Append);
}

bool FailLoad(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    db::LogSystem::Log(LogChannel::Game, db::LogLevel::Information, format, arguments);
    va_end(arguments);
    return false;
}

} // namespace StateGraph
