#include "sim/scripting/SimAction.h"

#include "sim/core/Context.h"

namespace Sim
{

void SubjectAction::Do(const Context& context) const
{
    if (context.subject)
        DoTo(*context.subject, context);
}

} // namespace Sim
