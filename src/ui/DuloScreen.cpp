#include "ui/DuloScreen.h"

#include "rendering/device/Display.h"
#include "rendering/device/Graphics.h"
#include "ui/DuloScreenDef.h"

namespace UI
{
namespace
{

/// The reference window, for screens driven without a graphics device.
constexpr Vect2 kReferenceWindow{1280.0f, 720.0f};

Vect2 PointerInScreenUnits(const Input::sInputEvent& event)
{
    if (FGraphics::IsInitialized())
        return FGraphics::WindowToViewport(event.pointerX, event.pointerY);
    return {float(event.pointerX) / kReferenceWindow.x, 1.0f - float(event.pointerY) / kReferenceWindow.y};
}

} // namespace

DuloScreen::DuloScreen(const DuloScreenDef& definition) : Screen(definition)
{
    view.SetTranslation({-0.5f, -0.5f, 0.0f});
    projection.SetOrtho(-0.5f, 0.5f, -0.5f, 0.5f, 1.0f, 0.0f);
}

DuloScreen::~DuloScreen()
{
    // While the screen is whole, as each instance makes it forget it.
    roots.clear();
}

const DuloScreenDef& DuloScreen::GetLayout() const
{
    return static_cast<const DuloScreenDef&>(GetDefinition());
}

void DuloScreen::AddRoot(std::unique_ptr<WidgetInstance> instance)
{
    roots.push_back(std::move(instance));
}

void DuloScreen::Activate()
{
    if (IsActive())
        return;
    ChangeState(State::Activating, UIEventKind::Activated);
}

bool DuloScreen::IsActive() const
{
    return state == State::Activating || state == State::Active;
}

void DuloScreen::Deactivate()
{
    if (IsActive())
        ChangeState(State::Deactivating, UIEventKind::Deactivated);
}

void DuloScreen::ChangeState(State next, UIEventKind announce)
{
    state = next;
    OnScreenStateChangedVisitor visitor;
    VisitWidgets(roots, visitor);
    DispatchEvent(GetListeners(), UIEvent(announce));
}

void DuloScreen::Update(float /*dt*/)
{
    if (state == State::Activating)
        state = State::Active;
    else if (state == State::Deactivating)
        state = State::Inactive;
}

void DuloScreen::Render(float frameTime, const Replay::sReplayPacket* packet)
{
    if (!IsVisible())
        return;
    context.Begin(packet, frameTime, view, projection);
    for (const auto& root : roots)
    {
        if (root->IsVisible())
            root->Render(context);
    }
    context.End();
}

bool DuloScreen::OnRawInput(const sInputRecord& record)
{
    if (state != State::Active)
        return false;
    sInputRecord local = record;
    local.pointer = PointerInScreenUnits(record.event);
    // By index: a handler may add roots.
    for (std::size_t i = roots.size(); i-- > 0;)
    {
        if (i < roots.size() && DispatchWidgetInput(*roots[i], local))
            return true;
    }
    return false;
}

void DuloScreen::SetFocus(WidgetInstance* instance)
{
    WidgetInstance* old = focus;
    focus = instance;
    if (old)
        old->FocusLost();
    if (instance)
        instance->FocusGained();
}

void DuloScreen::ForgetWidget(const WidgetInstance& instance)
{
    if (focus == &instance)
        focus = nullptr;
}

void DuloScreen::SetButtonGlyphSource(const GlyphSource* source)
{
    buttonGlyphs = source;
    RefreshGlyphSources();
}

void DuloScreen::SetLabelGlyphSource(const GlyphSource* source)
{
    labelGlyphs = source;
    RefreshGlyphSources();
}

void DuloScreen::OverrideButtonGlyphSource(const GlyphSource* source)
{
    buttonGlyphsOverride = source;
    RefreshGlyphSources();
}

void DuloScreen::OverrideLabelGlyphSource(const GlyphSource* source)
{
    labelGlyphsOverride = source;
    RefreshGlyphSources();
}

void DuloScreen::RefreshGlyphSources()
{
    context.buttonGlyphSource = buttonGlyphsOverride ? buttonGlyphsOverride : buttonGlyphs;
    context.labelGlyphSource = labelGlyphsOverride ? labelGlyphsOverride : labelGlyphs;
}

void DuloScreen::ResetItems()
{
    for (std::size_t i = roots.size(); i-- > 0;)
        roots[i]->ResetItems();
}

void DuloScreen::CancelInput()
{
    for (const auto& root : roots)
        root->CancelInput();
}

} // namespace UI
