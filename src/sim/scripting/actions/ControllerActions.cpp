#include "sim/core/GameItemRegistry.h"
#include "sim/scripting/actions/ActionKit.h"

namespace Sim
{
namespace
{

struct SetControllerAction final : SimAction
{
    static constexpr sKeyDecl kKeys[] = {{"controllerid", KeyKind::Number}};

    std::int32_t controllerId = kNoController;

    void Load(ActionKeys& keys) override { keys.Read("controllerid", controllerId); }

    void Do(const Context& context) const override
    {
        if (context.subject)
            context.subject->SetControllerId(controllerId);
        else
            LogInfo(LogChannel::Game, "SetControllerAction::Do - no character in the current context");
    }
};

struct DisableControlAction final : SimAction
{
    static constexpr sKeyDecl kKeys[] = {{"disable", KeyKind::Flag}, {"context", KeyKind::Flag}};

    bool disable = true;
    bool onlySubject = false;

    void Load(ActionKeys& keys) override
    {
        keys.Read("disable", disable);
        keys.Read("context", onlySubject);
    }

    void Do(const Context& context) const override
    {
        if (!onlySubject)
            ApplyToAll(context.simulation->GetRegistry());
        else if (context.subject)
            context.subject->SetControlsDisabled(disable);
    }

    void ApplyToAll(const cGameItemRegistry& registry) const
    {
        for (cGameItem* item : registry.GetActiveItems())
            item->SetControlsDisabled(disable);
        for (cGameItem* item : registry.GetPendingItems())
            item->SetControlsDisabled(disable);
    }
};

struct cSendStateGraphEventAction final : SubjectAction
{
    static constexpr sKeyDecl kKeys[] = {{"event", KeyKind::Name}};

    cHashedString event;

    void Load(ActionKeys& keys) override { keys.Read("event", event); }
    void DoTo(cGameItem& subject, const Context&) const override { subject.SendStateGraphEvent(event); }
};

} // namespace

void RegisterControllerActions(SimActionFactory& factory)
{
    factory.Add<SetControllerAction>("setcontroller");
    factory.Add<DisableControlAction>("disablecontrol");
    factory.Add<cSendStateGraphEventAction>("sendstategraphevent");
}

} // namespace Sim
