#include "sim/game/CampaignResult.h"

#include "util/Serializer.h"

namespace Sim
{

void cCampaignGameMode::CampaignResult::SealResult::Serialize(cSerializer& serializer)
{
    serializer.Serialize("sealId", sealId);
    serializer.Serialize("name", name);
    serializer.Serialize("completion", completion);
}

void cCampaignGameMode::CampaignResult::Serialize(cSerializer& serializer)
{
    serializer.Serialize("trackedCounts", trackedCounts);
    serializer.Serialize("completionTime", completionTimeMs);
    serializer.Serialize("undetected", undetected);
    serializer.Serialize("distracted", distracted);
    serializer.Serialize("alarms", alarms);
    serializer.Serialize("kills", kills);
    serializer.Serialize("alarmRaised", alarmRaised);
    serializer.Serialize("bonusTotal", bonusTotal);
    serializer.Serialize("further", further);
    serializer.Serialize("honour", honour);
    serializer.Serialize("seals", seals);
}

} // namespace Sim
