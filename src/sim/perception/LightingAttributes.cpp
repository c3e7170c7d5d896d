#include "sim/perception/LightingAttributes.h"

#include "util/LuaObject.h"

namespace Sim
{

void sLightingAttributes::Load(const LuaObject& table)
{
    table.Get("rememberbrokenlights", rememberBrokenLights);
    table.Get("lights", lights);
    table.Get("lightsymbols", lightSymbols);

    if (const LuaObject sensors = table.Table("lightsensors"))
    {
        for (const LuaObject& sensor : sensors.Array())
            sensor.As(sensorPoints.emplace_back());
    }
    else if (table.GetOr("canbelit", false))
        sensorPoints.emplace_back();
}

} // namespace Sim
