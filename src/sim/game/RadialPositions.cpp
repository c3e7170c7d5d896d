#include "sim/game/RadialPositions.h"

namespace Sim
{
namespace
{

RadialPositionLookup& Lookup()
{
    static RadialPositionLookup lookup;
    return lookup;
}

} // namespace

void SetRadialPositionLookup(RadialPositionLookup lookup)
{
    Lookup() = std::move(lookup);
}

cHashedString FindRadialPosition(cHashedString unlock)
{
    return Lookup() ? Lookup()(unlock) : cHashedString();
}

} // namespace Sim
