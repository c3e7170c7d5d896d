#include "sim/core/SimEvents.h"

#include "util/StringUtil.h"

namespace Sim
{

std::string cDamageEvent::Describe() const
{
    return Util::Format("Entity %d has taken %2.2f damage and is now at health level %2.2f", itemId, damage, health);
}

std::string cHealEvent::Describe() const
{
    return Util::Format("Entity %d health change %2.2f", itemId, change);
}

std::string cUsedEvent::Describe() const
{
    return Util::Format("Entity %d has been used", itemId);
}

} // namespace Sim
