#include "sim/scripting/ActionKeys.h"

#include "sim/scripting/ActionList.h"
#include "util/LogSystem.h"

#include <cstdarg>

namespace Sim
{

bool ActionKeys::Read(sLuaKey key, ActionList& actions)
{
    const LuaObject list = lua.Table(key);
    // What follows a failure is not loaded, so that it uses up no resource ids.
    if (!list || HasFailed())
        return false;
    return LoadActionList(actions, list, level) || Fail();
}

bool ActionKeys::Read(sLuaKey key, ConditionHandle& condition)
{
    const LuaObject table = lua.Table(key);
    return table && (LoadCondition(condition, table) || Fail());
}

bool ActionKeys::Fail()
{
    root.failed = true;
    return false;
}

bool ActionKeys::Fail(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    db::LogSystem::Log(LogChannel::Game, db::LogLevel::Information, format, arguments);
    va_end(arguments);
    return Fail();
}

} // namespace Sim
