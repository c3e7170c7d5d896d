#pragma once

#include "sim/scripting/SimAction.h"
#include "util/Singleton.h"
#include "util/StaticFactory.h"

#include <string_view>

namespace Sim
{

/// Knows every kind of action by its type name, in any case of letters.
class SimActionFactory : public cSingleton<SimActionFactory>, public Util::StaticFactory<SimAction>
{
public:
    SimActionFactory();
    virtual ~SimActionFactory() = default;

    template <class Kind>
    void Add(std::string_view typeName)
    {
        Register<Kind>(cHashedString(typeName));
    }
};

/// The factory that the game runs with: the general kinds and the game's own.
class cTovakActionFactory final : public SimActionFactory
{
public:
    cTovakActionFactory();
};

} // namespace Sim
