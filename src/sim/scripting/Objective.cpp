#include "sim/scripting/Objective.h"

#include "util/Serializer.h"

namespace Sim
{

void sObjective::Serialize(cSerializer& serializer)
{
    serializer.Serialize("name", name);
    serializer.Serialize("description", description);
    serializer.Serialize("icon", icon);
    serializer.Serialize("state", state);
    serializer.Serialize("optional", optional);
    serializer.Serialize("active", active);
    serializer.Serialize("visible", visible);
    serializer.Serialize("score", score);
    serializer.Serialize("trackingstat", trackingStat);
    serializer.Serialize("count", count);
    serializer.Serialize("progress", progress);
    serializer.Serialize("subobjective", subObjective);
}

void sObjectiveMarker::Serialize(cSerializer& serializer)
{
    serializer.Serialize("id", id);
    serializer.Serialize("name", objective);
    serializer.Serialize("image", image);
    serializer.Serialize("position", position);
    serializer.Serialize("size", size);
    serializer.Serialize("visible", visible);
    serializer.Serialize("item", item);
}

void sObjectiveRegion::Serialize(cSerializer& serializer)
{
    serializer.Serialize("name", objective);
    serializer.Serialize("region", region);
    serializer.Serialize("item", item);
}

} // namespace Sim
