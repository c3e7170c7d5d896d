#include "sim/core/GameItem.h"
#include "sim/movement/SwingingComponent.h"
#include "sim/scripting/ActionKeys.h"
#include "sim/scripting/SimActionFactory.h"
#include "util/Log.h"

namespace Sim
{
namespace
{

class SwingingAction : public SubjectAction
{
public:
    static constexpr sKeyDecl kKeys[] = {{"attach", KeyKind::Flag}};

private:
    void Load(ActionKeys& keys) override { keys.Read("attach", attach); }

    void DoTo(cGameItem& subject, const Context&) const override
    {
        SwingingComponent* swinging = subject.GetSwinging();
        if (swinging && attach)
            swinging->AttachToGround();
        else if (swinging)
            swinging->StopSwinging();
    }

    bool attach = false;
};

class SwingSpeedAction : public SubjectAction
{
public:
    static constexpr sKeyDecl kKeys[] = {{"type", KeyKind::Number}, {"value", KeyKind::Number}};

private:
    enum class Kind : std::int32_t
    {
        Swing = 0,
        Reel = 1
    };

    void Load(ActionKeys& keys) override
    {
        keys.Read("type", kind);
        keys.Read("value", value);
    }

    void DoTo(cGameItem& subject, const Context&) const override
    {
        SwingingComponent* swinging = subject.GetSwinging();
        if (!swinging)
            return;
        if (kind == Kind::Swing)
            swinging->SetSwingSpeed(value);
        else if (kind == Kind::Reel)
            swinging->SetReelSpeed(value);
        else
            LogInfo(LogChannel::Game, "unknown SwingSpeedActionType: %d", static_cast<int>(kind));
    }

    Kind kind = Kind::Swing;
    float value = 0.0f;
};

} // namespace

void RegisterSwingingActions(SimActionFactory& factory)
{
    factory.Add<SwingingAction>("swingaction");
    factory.Add<SwingSpeedAction>("swingspeed");
}

} // namespace Sim
