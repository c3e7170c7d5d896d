#include "ui/widgets/Custom.h"

#include "ui/WidgetDefinitions.h"

namespace UI
{

std::unique_ptr<WidgetInstance> CustomDefinition::Instantiate(Screen& screen) const
{
    return std::make_unique<DuloCustom>(*this, screen);
}

DuloCustom::DuloCustom(const CustomDefinition& definition, Screen& screen) : WidgetInstance(definition, screen) {}

void DuloCustom::Render(WidgetDrawContext& context)
{
    DispatchEvent(GetListeners(), UIEvent_CustomDraw(context));
}

bool Custom::HandleEvent(const UIEvent& event)
{
    if (event.kind == UIEventKind::CustomDraw && onDraw)
        onDraw(*static_cast<const UIEvent_CustomDraw&>(event).context);
    return Widget::HandleEvent(event);
}

} // namespace UI
