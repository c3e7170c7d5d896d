#include "ui/widgets/Anim.h"

#include "ui/WidgetDefinitions.h"
#include "ui/WidgetDrawing.h"

namespace UI
{

DuloAnim::DuloAnim(const AnimDefinition& definition, Screen& screen)
    : WidgetInstance(definition, screen), previousState(definition.initialState), currentState(definition.initialState)
{
}

void DuloAnim::Render(WidgetDrawContext& context)
{
    timeInState = currentState == previousState ? timeInState + context.frameTime : 0.0f;
    previousState = currentState;

    AnimDraw draw;
    MakeAnimDraw(static_cast<const AnimDefinition&>(GetDefinition()).look, draw);
    draw.label = currentState;
    draw.time = timeInState;
    draw.world = context.WorldOf(*this);
    draw.width = GetSize().x;
    draw.height = GetSize().y;
    DrawAnim(draw);
}

std::unique_ptr<WidgetInstance> AnimDefinition::Instantiate(Screen& screen) const
{
    return std::make_unique<DuloAnim>(*this, screen);
}

} // namespace UI
