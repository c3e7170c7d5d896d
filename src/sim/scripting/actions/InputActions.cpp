#include "sim/scripting/actions/ActionKit.h"
#include "sim/stategraph/CharacterControlValues.h"

#include <memory>

namespace Sim
{
namespace
{

using ControlsAction = ComponentAction<&cGameItem::GetControls>;

struct cClearControlBufferAction final : ControlsAction
{
    static constexpr KeyDeclarations kKeys = {};

    void DoTo(cCharacterControlValues& controls, const Context&) const override { controls.ClearLatches(); }
};

struct ListenForRotateGestureAction final : ControlsAction
{
    static constexpr sKeyDecl kKeys[] = {{"startangle", KeyKind::Number},
                                         {"endangle", KeyKind::Number},
                                         {"errorangle", KeyKind::Number},
                                         {"clockwise", KeyKind::Flag},
                                         {"stick", KeyKind::Word}};

    float startAngle = 0.0f;
    float endAngle = 0.0f;
    float errorAngle = 0.0f;
    bool clockwise = false;
    Stick stick = Stick::None;

    void Load(ActionKeys& keys) override
    {
        keys.Read("startangle", startAngle);
        keys.Read("endangle", endAngle);
        keys.Read("errorangle", errorAngle);
        keys.Read("clockwise", clockwise);
        keys.ReadWord("stick", stick, {{"left", Stick::Left}, {"right", Stick::Right}});
    }

    void DoTo(cCharacterControlValues& controls, const Context&) const override
    {
        controls.SetGesture(std::make_unique<RotateStickGesture>(startAngle, endAngle, errorAngle, clockwise), stick);
    }
};

struct ClearGestureAction final : ControlsAction
{
    static constexpr KeyDeclarations kKeys = {};

    void DoTo(cCharacterControlValues& controls, const Context&) const override { controls.ClearGesture(); }
};

} // namespace

void RegisterInputActions(SimActionFactory& factory)
{
    factory.Add<cClearControlBufferAction>("clearcontrolbuffer");
    factory.Add<ListenForRotateGestureAction>("listenforstickrotate");
    factory.Add<ClearGestureAction>("cleargesture");
}

} // namespace Sim
