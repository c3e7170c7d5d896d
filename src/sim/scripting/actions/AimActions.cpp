#include "sim/combat/CombatComponent.h"
#include "sim/scripting/actions/ActionKit.h"

#include <algorithm>

namespace Sim
{
namespace
{

struct cAddAimerAction final : SubjectAction
{
    static constexpr sKeyDecl kKeys[] = {{"aimbone", KeyKind::Table, KeyNeed::Optional, kBoneKeys},
                                         {"anchorbone", KeyKind::Table, KeyNeed::Optional, kBoneKeys},
                                         {"aimboneaxis", KeyKind::Point},
                                         {"time", KeyKind::Number},
                                         {"bones", KeyKind::List, KeyNeed::Optional, kBoneKeys}};

    sAimer aimer;

    void Load(ActionKeys& keys) override
    {
        keys.Read("aimbone", aimer.aimBone);
        keys.Read("anchorbone", aimer.anchorBone);
        keys.Read("aimboneaxis", aimer.aimBoneAxis);
        keys.Read("time", aimer.time);
        keys.Read("bones", aimer.bones);
    }

    void DoTo(cGameItem& subject, const Context&) const override
    {
        if (std::ranges::count(subject.GetAimers(), aimer.aimBone, &sAimer::aimBone) > 0)
            return;
        subject.GetAimers().push_back(aimer);
        subject.UpdateAimers();
    }
};

struct cClearAimersAction final : SubjectAction
{
    static constexpr KeyDeclarations kKeys = {};

    void DoTo(cGameItem& subject, const Context&) const override
    {
        if (subject.GetAimers().empty())
            return;
        subject.GetAimers().clear();
        subject.UpdateAimers();
    }
};

struct cUpdateAimersAction final : SubjectAction
{
    static constexpr KeyDeclarations kKeys = {};

    void DoTo(cGameItem& subject, const Context&) const override { subject.UpdateAimers(); }
};

struct cSetAimTargetAction final : CombatAction
{
    enum class Operation
    {
        AimAtTarget = 0,
        AimAtNearestPlayer = 1,
        AimAtInterest = 2,
        AimAtFocus = 3,
        Lock = 4,
        TurnLocked = 5,
        AimAtSwingPoint = 6,
        Reset = 7,
    };

    static constexpr sKeyDecl kKeys[] = {{"action", KeyKind::Number}, {"angle", KeyKind::Number}};

    Operation operation = Operation::AimAtTarget;
    float angle = 0.0f;

    void Load(ActionKeys& keys) override
    {
        keys.Read("action", operation);
        keys.Read("angle", angle);
    }

    void DoTo(cCombatComponent& combat, const Context&) const override
    {
        switch (operation)
        {
        case Operation::AimAtTarget:
            return combat.SetAimMode(AimMode::Target);
        case Operation::AimAtNearestPlayer:
            return combat.SetAimMode(AimMode::NearestPlayer);
        case Operation::AimAtInterest:
            return combat.SetAimMode(AimMode::Interest);
        case Operation::AimAtFocus:
            return combat.SetAimMode(AimMode::Focus);
        case Operation::Lock:
            return combat.LockAim();
        case Operation::TurnLocked:
            return combat.TurnLockedAim(combat.GetItem().IsFacingRight() ? angle : -angle);
        case Operation::AimAtSwingPoint:
            return combat.SetAimMode(AimMode::SwingPoint);
        case Operation::Reset:
            return combat.ResetAim();
        }
    }
};

} // namespace

void RegisterAimActions(SimActionFactory& factory)
{
    factory.Add<cAddAimerAction>("addaimer");
    factory.Add<cClearAimersAction>("clearaimers");
    factory.Add<cUpdateAimersAction>("updateaimers");
    factory.Add<cSetAimTargetAction>("setaimtarget");
}

} // namespace Sim
