#include "ui/Screen.h"

namespace UI
{
namespace
{

std::uint32_t NextScreenId()
{
    static std::uint32_t next = 1000;
    return next++;
}

} // namespace

Screen::Screen(const ScreenDef& definition) : definition(definition), id(NextScreenId()) {}

void Screen::SendScreenUpdate(float dt)
{
    Update(dt);
    DispatchEvent(listeners, UIEvent_ScreenUpdate(dt));
}

bool Screen::HandleRawInput(const sInputRecord& record)
{
    const std::uint32_t slotBit = 1u << (record.event.slot % 32);
    if ((ignoredControllers & slotBit) == 0)
    {
        if (DispatchEvent(listeners, UIEvent_RawInput(record.event)))
            return true;
        if (OnRawInput(record))
            return true;
    }
    return IsModal();
}

void Screen::SetControllerOverride(const GlyphSource* source)
{
    OverrideButtonGlyphSource(source);
    OverrideLabelGlyphSource(source);
}

std::unique_ptr<Screen> NullScreenDef::Instantiate()
{
    return std::make_unique<NullScreen>(*this);
}

} // namespace UI
