#include "sim/scripting/ActionKeys.h"

#include "sim/scripting/ActionList.h"
#include "sim/scripting/LoadComplaints.h"
#include "util/LogSystem.h"

#include <algorithm>
#include <cstdarg>
#include <utility>

namespace Sim
{

bool ActionKeys::Read(sLuaKey key, ActionList& actions)
{
    const LuaObject list = ActionListField(lua, std::string(key.name));
    // What follows a failure is not loaded, so that it uses up no resource ids.
    if (!list || HasFailed())
        return false;
    return LoadActionList(actions, list, level) || Fail();
}

bool ActionKeys::Read(sLuaKey key, ConditionHandle& condition)
{
    const LuaObject table = lua.Table(key);
    if (!table && lua.Has(key))
        cLoadComplaints::NoteMisread(lua, std::string(key.name), "a condition { type = ..., ... }");
    return table && (LoadCondition(condition, table) || Fail());
}

bool ActionKeys::Read(const char* key, cResourceHandle& resource, ResourceKind kind)
{
    constexpr std::pair<ResourceKind, const char*> kKinds[] = {{ResourceKind::Attributes, "an item type"},
                                                               {ResourceKind::Effect, "an effect"},
                                                               {ResourceKind::PegEffect, "an effect"},
                                                               {ResourceKind::Sound, "a sound"}};
    if (resource.Load(kind, lua, key))
        return true;
    NoteNoFileGives(key, std::ranges::find(kKinds, kind, &std::pair<ResourceKind, const char*>::first)->second,
                    resource.GetName());
    return false;
}

void ActionKeys::NoteNoFileGives(const char* key, std::string_view kind, const std::string& name) const
{
    cLoadComplaints::NoteNoFileGives(lua, key, kind, name);
}

bool ActionKeys::NoteBeyond(sLuaKey key, std::uint32_t last) const
{
    cLoadComplaints::NoteMisread(lua, std::string(key.name), "a number from 0 to " + std::to_string(last));
    return false;
}

bool ActionKeys::NoteNoneOf(sLuaKey key, const std::vector<std::string_view>& words) const
{
    if (!lua.Has(key))
        return false;
    std::string choices;
    for (std::size_t index = 0; index < words.size(); ++index)
    {
        const bool isLast = index + 1 == words.size();
        choices.append(index == 0 ? "" : isLast ? " or " : ", ").append("\"").append(words[index]).append("\"");
    }
    cLoadComplaints::NoteMisread(lua, std::string(key.name), choices);
    return false;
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
