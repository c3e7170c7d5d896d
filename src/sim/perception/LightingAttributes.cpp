#include "sim/perception/LightingAttributes.h"

#include "util/LuaObject.h"

#include <string>
#include <string_view>

namespace Sim
{
namespace
{

constexpr std::size_t kMaxSymbolNameLength = 49;

/// A longer name is cut before it is hashed.
void LoadLightSymbols(const LuaObject& list, std::vector<cHashedString>& symbols)
{
    for (const LuaObject& name : list.Array())
        if (std::string text; name.As(text))
            symbols.emplace_back(std::string_view(text).substr(0, kMaxSymbolNameLength));
}

} // namespace

void sLightingAttributes::Load(const LuaObject& table)
{
    table.Get("rememberbrokenlights", rememberBrokenLights);
    table.Get("lights", lights);
    LoadLightSymbols(table.Table("lightsymbols"), lightSymbols);

    if (const LuaObject sensors = table.Table("lightsensors"))
    {
        for (const LuaObject& sensor : sensors.Array())
            sensor.As(sensorPoints.emplace_back());
    }
    else if (table.GetOr("canbelit", false))
        sensorPoints.emplace_back();
}

} // namespace Sim
