#include "sim/scripting/actions/ActionKit.h"
#include "util/Random.h"

#include <cmath>

namespace Sim
{
namespace
{

struct cCounterAction final : SimAction
{
    enum class Operation
    {
        Set,
        Increment,
        Decrement,
        Add,
        SetRate,
        SetRateWithLimit,
        SetCountdown,
    };

    cHashedString name;
    Operation operation = Operation::Decrement;
    float value = 0.0f;
    float spread = 0.0f;
    float limit = 0.0f;
    float rate = 0.0f;
    cHashedString link;
    bool persistent = false;

    static constexpr sKeyDecl kKeys[] = {
        {"name", KeyKind::Name},     {"action", KeyKind::Word},     {"value", KeyKind::Number},
        {"random", KeyKind::Number}, {"limit", KeyKind::Number},    {"rate", KeyKind::Number},
        {"linkname", KeyKind::Name}, {"persistent", KeyKind::Flag},
    };

    void Load(ActionKeys& keys) override
    {
        keys.Read("name", name);
        keys.ReadWord("action", operation,
                      {{"set", Operation::Set},
                       {"inc", Operation::Increment},
                       {"dec", Operation::Decrement},
                       {"add", Operation::Add},
                       {"setrate", Operation::SetRate},
                       {"setratewithlimit", Operation::SetRateWithLimit},
                       {"setcountdown", Operation::SetCountdown}});
        keys.Read("value", value);
        keys.Read("random", spread);
        keys.Read("limit", limit);
        keys.Read("rate", rate);
        keys.Read("linkname", link);
        keys.Read("persistent", persistent);
    }

    void Do(const Context& context) const override
    {
        if (!context.simulation)
            return;
        const float amount = spread > 0.0f ? Util::RandomSpread(context.simulation->GetRandom(), value, spread) : value;
        if (cCounterSet* counters = ChooseCounters(context))
            Apply(*counters, amount);
    }

    cCounterSet* ChooseCounters(const Context& context) const
    {
        if (context.subject && link)
            return context.subject->FindLinkedCounterSet(link);
        if (persistent)
            return &context.simulation->GetPersistentCounters();
        return context.subject ? &context.subject->State().counters : &context.simulation->GetCounters();
    }

    void Apply(cCounterSet& counters, float amount) const
    {
        const double current = counters.Get(name);
        switch (operation)
        {
        case Operation::Set:
            counters.Set(name, amount);
            break;
        case Operation::Increment:
            counters.Set(name, static_cast<float>(std::floor(current + amount)));
            break;
        case Operation::Decrement:
            counters.Set(name, static_cast<float>(std::floor(current - amount)));
            break;
        case Operation::Add:
            counters.Set(name, static_cast<float>(current + amount));
            break;
        case Operation::SetRate:
            counters.SetRate(name, rate);
            break;
        case Operation::SetCountdown:
            counters.Set(name, amount);
            [[fallthrough]];
        case Operation::SetRateWithLimit:
            counters.SetRate(name, rate);
            counters.SetLimit(name, limit);
            break;
        }
    }
};

} // namespace

void RegisterCounterAction(SimActionFactory& factory)
{
    factory.Add<cCounterAction>("counteraction");
}

} // namespace Sim
