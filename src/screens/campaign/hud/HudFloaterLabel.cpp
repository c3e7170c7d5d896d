#include "screens/campaign/hud/HudFloaterLabel.h"

#include "ui/Form.h"

void HudFloaterLabel::Create(Vect2 position, const UI::Form& screen, HudFloaterLabel& record, const LocString& text)
{
    record.position = position;
    if (!screen.BindWidgetFromTemplate(record.widget, "FloaterLabel", nullptr))
        return;
    if (record.widget.BindChild(record.floaterLabel, "floaterLabel"))
        record.floaterLabel.SetText(text);
}
