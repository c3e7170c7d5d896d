#include "sim/ai/behaviours/BehaviourFactory.h"

#include "sim/ai/behaviours/FearBehaviours.h"
#include "sim/ai/behaviours/InvestigateBehaviours.h"
#include "sim/ai/behaviours/PatrolBehaviours.h"
#include "sim/ai/behaviours/PursuitBehaviours.h"
#include "sim/ai/behaviours/SearchBehaviours.h"
#include "sim/ai/behaviours/WanderBehaviour.h"

namespace AI
{
namespace
{
template <class Behaviour>
std::unique_ptr<cBehaviour> Make(Sim::cGameItem& owner)
{
    return std::make_unique<Behaviour>(owner);
}

struct sBehaviourType
{
    cHashedString name;
    std::unique_ptr<cBehaviour> (*make)(Sim::cGameItem&);
};

constexpr sBehaviourType kTypes[] = {
    {"nullbehaviour"_hash, Make<cNullBehaviour>}, {"investigate"_hash, Make<InvestigateBehaviour>},
    {"aimpatrol"_hash, Make<AimPatrolBehaviour>}, {"aiminvestigate"_hash, Make<AimInvestigateBehaviour>},
    {"aimsearch"_hash, Make<AimSearchBehaviour>}, {"chase"_hash, Make<ChaseTargetBehaviour>},
    {"search"_hash, Make<SearchBehaviour>},       {"patrol"_hash, Make<PatrolBehaviour>},
    {"terror"_hash, Make<TerrorisedBehaviour>},   {"follow"_hash, Make<FollowBehaviour>},
    {"wander"_hash, Make<WanderBehaviour>},       {"runaway"_hash, Make<RunAwayBehaviour>},
};
} // namespace

std::unique_ptr<cBehaviour> cBehaviourFactory::Create(cHashedString type, Sim::cGameItem& owner)
{
    for (const sBehaviourType& known : kTypes)
    {
        if (known.name == type)
            return known.make(owner);
    }
    return nullptr;
}
} // namespace AI
