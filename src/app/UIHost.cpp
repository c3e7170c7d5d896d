#include "app/UIHost.h"

#include "input/InputEvent.h"
#include "sound/FenkSound.h"
#include "util/Message.h"
#include "util/StartupOptions.h"

void cUISounds::PlaySound(const char* soundName)
{
    if (enabled && FenkSound::Exists())
        FenkSound::Instance().PlayEvent(soundName);
}

UI::sScreenManagerSettings cUIHost::MakeSettings(UI::SoundInterface& sounds)
{
    UI::sScreenManagerSettings settings;
    settings.movieSound = !StartupOptions().noSound;
    settings.sounds = &sounds;
    return settings;
}

cUIHost::cUIHost(const Input::cInputThreadPC& input) : manager(MakeSettings(sounds), &input) {}

cUIHost::~cUIHost()
{
    overlay.reset();
    manager.ProcessPendingDestroys();
}

void cUIHost::OnMessage(const sMessage& message)
{
    switch (message.type)
    {
    case MessageType::InputEvent:
        return manager.HandleInput(message.GetPayload<Input::sInputEvent>());
    case MessageType::OverlayActivated:
        return manager.CancelInput();
    case MessageType::ReloadUISounds:
        return manager.GetSounds().Load();
    case MessageType::ControllersChanged:
        return manager.RefreshGlyphSources();
    default:
        return;
    }
}

void cUIHost::OnPlayStarted()
{
    manager.DeactivateAll();
    if (!overlay)
    {
        overlay = std::make_unique<UI::Form>(manager);
        if (UI::Screen* screen = overlay->LoadScreen(kOverlayLayout))
            screen->SetModal(false);
    }
    manager.ActivateForm(overlay->GetScreenId());
}

void cUIHost::OnPlayEnded()
{
    manager.DeactivateAll();
}
