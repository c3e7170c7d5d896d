#pragma once

#include "sim/scripting/KeyDeclarations.h"
#include "sim/scripting/SimAction.h"
#include "util/Singleton.h"
#include "util/StaticFactory.h"

#include <cstdint>
#include <map>
#include <string_view>

namespace Sim
{

/// Knows every kind of action by its type name, in any case of letters.
class SimActionFactory : public cSingleton<SimActionFactory>, public Util::StaticFactory<SimAction>
{
public:
    SimActionFactory();
    virtual ~SimActionFactory() = default;

    /// The kind's keys are those that it declares (KeyDeclarations.h).
    template <class Kind>
    void Add(std::string_view typeName)
    {
        Register<Kind>(cHashedString(typeName));
        if constexpr (DeclaresKeys<Kind>)
            declared[cHashedString(typeName).value] = Sim::KeysOf<Kind>();
    }

    /// The keys that the kind of that type name declares; null for a kind that declares none or no kind.
    const KeyDeclarations* KeysOf(cHashedString typeName) const
    {
        const auto found = declared.find(typeName.value);
        return found == declared.end() ? nullptr : &found->second;
    }

private:
    std::map<std::uint32_t, KeyDeclarations> declared;
};

/// The factory that the game runs with: the general kinds and the game's own.
class cTovakActionFactory final : public SimActionFactory
{
public:
    cTovakActionFactory();
};

} // namespace Sim
