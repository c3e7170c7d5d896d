#include "sim/stategraph/Heartbeat.h"

#include "util/Serializer.h"

namespace StateGraph
{

void sHeartbeat::Serialize(cSerializer& serializer)
{
    serializer.Serialize("offset_frame", offsetSeconds);
    serializer.Serialize("offset_counter", offsetCounter);
    serializer.Serialize("delay_frame", delaySeconds);
    serializer.Serialize("delay_counter", delayCounter);
    serializer.Serialize("event", event);
    serializer.Serialize("name", name);
}

} // namespace StateGraph
