#pragma once

#include "sim/scripting/KeyDeclarations.h"
#include "sim/scripting/SimAction.h"
#include "util/Singleton.h"
#include "util/StaticFactory.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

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
        static_assert(DeclaresKeys<Kind>, "each kind of action declares its keys, kKeys (KeyDeclarations.h)");
        Register<Kind>(cHashedString(typeName));
        declared[cHashedString(typeName).value] = Sim::KeysOf<Kind>();
        kinds.push_back({std::string(typeName), Sim::KeysOf<Kind>()});
    }

    /// The keys that the kind of that type name declares; null for no kind.
    const KeyDeclarations* KeysOf(cHashedString typeName) const
    {
        const auto found = declared.find(typeName.value);
        return found == declared.end() ? nullptr : &found->second;
    }

    /// Every kind, in the order of registration.
    const std::vector<sRegisteredKind>& Kinds() const { return kinds; }

private:
    std::map<std::uint32_t, KeyDeclarations> declared;
    std::vector<sRegisteredKind> kinds;
};

/// The factory that the game runs with: the general kinds and the game's own.
class cTovakActionFactory final : public SimActionFactory
{
public:
    cTovakActionFactory();
};

} // namespace Sim
