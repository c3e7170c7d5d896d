#include "sim/ai/AIAttributes.h"

#include "sim/ai/graph/BehaviourGraphManager.h"
#include "util/LuaObject.h"
#include "util/ResourceReference.h"

#include <string>

namespace Sim
{
bool sAIAttributes::Load(const LuaObject& lua)
{
    if (const std::string graphName = lua.GetString("bgraph"); !graphName.empty())
    {
        behaviourGraph = cHashedString(graphName);
        graphReference = ReferenceResource<AI::cBehaviourGraphManager>(graphName);
        if (!graphReference)
            return false;
    }

    lua.Get("forgetenemy", forgetEnemy);
    lua.Get("forgetinterest", forgetInterest);
    lua.Get("loseenemy", loseEnemy);
    lua.Get("trackenemy", trackEnemy);

    lua.Get("visionupdate", visionUpdate);
    lua.Get("visionfastupdaterange", visionFastUpdateRange);
    lua.Get("sensorsupdate", sensorsUpdate);
    lua.Get("hearingrange", hearingRange);
    lua.Get("hearingoffset", hearingOffset);
    lua.Get("proxrange", proximityRange);
    lua.Get("attackrange", attackRange);
    lua.Get("lineofsightrange", lineOfSightRange);
    lua.Get("lineofsightrangeunlit", lineOfSightRangeUnlit);
    lua.Get("visioncones", visionCones);
    lua.Get("noticetags", noticeTags);

    lua.Get("validforsharingtarget", validForSharingTarget);
    lua.Get("cannoticeinterests", canNoticeInterests);
    lua.Get("canbeterrorised", canBeTerrorised);
    lua.Get("notifytarget", notifyTarget);
    lua.Get("targetpriority", targetPriority);
    lua.Get("terrorgrouplink", terrorGroupLink);
    lua.Get("alertgrouplink", alertGroupLink);
    interestMarkerEffect.Load(ResourceKind::Effect, lua, "interestmarkereffect");

    lua.Get("canjoinsquad", canJoinSquad);
    lua.Get("squadmergeradius", squadMergeRadius);
    pathCaps.Load(lua["pathcaps"]);
    return true;
}
} // namespace Sim
