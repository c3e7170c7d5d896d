#include "screens/campaign/hud/HudTitles.h"

#include "ui/Form.h"
#include "ui/Widget.h"

void HudTitles::Bind(const UI::Form& overlay, HudTitles& titles)
{
    if (overlay.BindWidget(titles.titleGrp, "titleGrp"))
    {
        titles.titleGrp.BindChild(titles.txt1, "txt1");
        titles.titleGrp.BindChild(titles.txt2, "txt2");
        titles.titleGrp.BindChild(titles.txt3, "txt3");
    }
    titles.titleGrp.SetVisible(false);
    titles.endTime = titles.time = 0.0f;
}

void HudTitles::Show(float hold, float fade, const LocString& first, const LocString& second, HudTitles& titles)
{
    titles.endTime = 2.0f * fade + hold;
    titles.time = 0.0f;
    // A card with no length would never reach its end.
    titles.pendingEnd = !(titles.endTime > 0.0f);
    titles.txt1.SetText(first);
    titles.txt2.SetText(second);
    titles.txt3.SetText(LocString());
    titles.titleGrp.SetVisible(true);
    titles.alpha.keys.clear();
    titles.alpha.AddKey(0.0f, 0.0f);
    titles.alpha.AddKey(fade, 1.0f);
    titles.alpha.AddKey(fade + hold, 1.0f);
    titles.alpha.AddKey(titles.endTime, 0.0f);
}

void HudTitles::Hide(HudTitles& titles)
{
    titles.endTime = titles.time = 0.0f;
    titles.pendingEnd = false;
    titles.titleGrp.SetVisible(false);
    titles.alpha.keys.clear();
}

bool HudTitles::Update(float dt, HudTitles& titles)
{
    if (!(titles.endTime > titles.time) && !titles.pendingEnd)
        return true;
    titles.time += dt;
    if (float alpha = 0.0f; titles.alpha.Evaluate(titles.time, alpha))
        titles.titleGrp.SetColour(Colour{1.0f, 1.0f, 1.0f, alpha}.ToBytes());
    if (titles.time < titles.endTime)
        return true;
    titles.pendingEnd = false;
    titles.titleGrp.SetVisible(false);
    return false;
}
