#include "platform/services/CallResults.h"

#include "util/Assert.h"

#include <algorithm>

namespace Services
{

CallHandle cCallResults::Park(std::shared_ptr<const void> reply, const std::type_info& replyType)
{
    if (controls.zeroHandles)
        return 0;
    const auto wait = static_cast<std::uint64_t>(std::max(controls.holdRuns, 0));
    calls.push_back({++lastHandle, runs + 1 + wait, std::move(reply), &replyType, {}});
    return lastHandle;
}

cCallResults::sCall* cCallResults::Find(CallHandle call)
{
    const auto found = std::ranges::find(calls, call, &sCall::handle);
    return found == calls.end() ? nullptr : &*found;
}

void cCallResults::Register(CallHandle call, const std::type_info& replyType, Deliver deliver)
{
    sCall* pending = Find(call);
    if (!pending)
        return;
    VANTOREL_ASSERT(*pending->replyType == replyType);
    pending->deliver = std::move(deliver);
}

void cCallResults::Unregister(CallHandle call)
{
    std::erase_if(calls, [call](const sCall& pending) { return pending.handle == call; });
}

void cCallResults::Run()
{
    ++runs;
    std::vector<CallHandle> due;
    for (const sCall& call : calls)
        if (call.dueRun <= runs)
            due.push_back(call.handle);

    // A handler may withdraw another due call or make new ones, so each is looked up afresh.
    for (const CallHandle handle : due)
    {
        sCall* call = Find(handle);
        if (!call)
            continue;
        sCall taken = std::move(*call);
        Unregister(handle);
        if (taken.deliver)
            taken.deliver(taken.reply.get(), controls.ioFailure);
    }
}

} // namespace Services
