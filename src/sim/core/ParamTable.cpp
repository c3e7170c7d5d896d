#include "sim/core/ParamTable.h"

#include "util/LuaObject.h"

namespace
{

sValue ReadParam(const LuaObject& lua)
{
    if (lua.IsString())
        return sValue(lua.AsHash());
    if (float number = 0.0f; lua.As(number))
        return sValue(number);
    if (bool flag = false; lua.As(flag))
        return sValue(flag);
    if (Vect2 pair; lua.As(pair))
        return sValue(pair);
    return {};
}

} // namespace

void cParamTable::Load(const LuaObject& lua)
{
    params.clear();
    for (const auto& [name, value] : lua.Entries())
        params.emplace_back(name.AsHash(), ReadParam(value));
}

sValue cParamTable::Find(cHashedString name) const
{
    for (const auto& [key, value] : params)
        if (key == name)
            return value;
    return {};
}
