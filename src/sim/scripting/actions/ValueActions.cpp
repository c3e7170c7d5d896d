#include "sim/scripting/actions/ActionKit.h"

#include <type_traits>

namespace Sim
{
namespace
{

/// Writes a named value of the context's self.
template <class T>
constexpr KeyKind kValueKind = std::is_same_v<T, bool>            ? KeyKind::Flag
                               : std::is_same_v<T, Vect2>         ? KeyKind::Point
                               : std::is_same_v<T, cHashedString> ? KeyKind::Name
                                                                  : KeyKind::Number;

template <class T>
struct SetValStore final : SimAction
{
    static constexpr sKeyDecl kKeys[] = {{"var", KeyKind::Name}, {"val", kValueKind<T>}};

    cHashedString name;
    T value{};

    void Load(ActionKeys& keys) override
    {
        keys.Read("var", name);
        keys.Read("val", value);
    }

    void Do(const Context& context) const override
    {
        if (context.self && !context.self->SetValue(name, sValue(value)))
            LogInfo(LogChannel::Game, "SetSimulationValue - no such hash value '%x' : %s", name.value, "UNK");
    }
};

/// Negates a named value; anything but true becomes true.
struct cSetBoolAction final : SimAction
{
    static constexpr sKeyDecl kKeys[] = {{"var", KeyKind::Name, KeyNeed::Required}};

    cHashedString name;

    void Load(ActionKeys& keys) override { keys.Require("var", name, "var not properly set for togglebool action"); }

    void Do(const Context& context) const override
    {
        if (!context.self)
            return;
        sValue current;
        context.self->GetValue(name, current);
        context.self->SetValue(name, sValue(!current.AsBool()));
    }
};

} // namespace

void RegisterValueActions(SimActionFactory& factory)
{
    factory.Add<SetValStore<std::uint32_t>>("setint");
    factory.Add<SetValStore<float>>("setfloat");
    factory.Add<SetValStore<bool>>("setbool");
    factory.Add<SetValStore<Vect2>>("setvect2");
    factory.Add<SetValStore<cHashedString>>("sethash");
    factory.Add<cSetBoolAction>("togglebool");
}

} // namespace Sim
