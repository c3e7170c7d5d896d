#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace Services
{

/// Names one asynchronous call; 0 is no call.
using CallHandle = std::uint64_t;

/// The replies of asynchronous calls, held until the frame loop runs the callbacks. A reply is never
/// delivered inside the call that made it, and only to a handler that is registered when it is due.
class cCallResults
{
public:
    using Deliver = std::function<void(const void* reply, bool ioFailure)>;

    /// Test controls: replies wait this many further runs; replies carry the I/O-failure flag; calls give
    /// handle 0 and no reply.
    struct sControls
    {
        int holdRuns = 0;
        bool ioFailure = false;
        bool zeroHandles = false;
    };

    template <class Reply>
    CallHandle Issue(Reply reply)
    {
        return Park(std::make_shared<Reply>(std::move(reply)), typeid(Reply));
    }

    void Register(CallHandle call, const std::type_info& replyType, Deliver deliver);
    void Unregister(CallHandle call);

    /// Delivers every registered reply that is due, in issuing order; those issued meanwhile wait.
    void Run();

    bool HasPending() const { return !calls.empty(); }

    sControls controls;

private:
    struct sCall
    {
        CallHandle handle = 0;
        std::uint64_t dueRun = 0;
        std::shared_ptr<const void> reply;
        const std::type_info* replyType = nullptr;
        Deliver deliver;
    };

    CallHandle Park(std::shared_ptr<const void> reply, const std::type_info& replyType);
    sCall* Find(CallHandle call);

    std::vector<sCall> calls;
    CallHandle lastHandle = 0;
    std::uint64_t runs = 0;
};

/// One object's wait for a reply of type `Reply`. Setting a new call withdraws the pending one, and so does
/// the slot's destruction.
template <class Reply>
class cCallResult
{
public:
    using Handler = std::function<void(const Reply& reply, bool ioFailure)>;

    cCallResult() = default;
    cCallResult(const cCallResult&) = delete;
    cCallResult& operator=(const cCallResult&) = delete;
    ~cCallResult() { Cancel(); }

    void Set(cCallResults& results, CallHandle call, Handler handler)
    {
        Cancel();
        if (call == 0)
            return;
        owner = &results;
        pending = call;
        results.Register(call, typeid(Reply), [this, handler = std::move(handler)](const void* reply, bool ioFailure) {
            pending = 0;
            handler(*static_cast<const Reply*>(reply), ioFailure);
        });
    }

    void Cancel()
    {
        if (pending != 0)
            owner->Unregister(pending);
        pending = 0;
    }

    bool IsActive() const { return pending != 0; }

private:
    cCallResults* owner = nullptr;
    CallHandle pending = 0;
};

} // namespace Services
