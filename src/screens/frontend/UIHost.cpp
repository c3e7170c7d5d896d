#include "screens/frontend/UIHost.h"

#include "input/InputEvent.h"
#include "input/InputThread.h"
#include "profile/ProfileManager.h"
#include "rendering/device/Batches.h"
#include "rendering/device/RenderState.h"
#include "screens/campaign/CampaignGameScreen.h"
#include "screens/campaign/CampaignPostGameScreen.h"
#include "screens/frontend/IntroScreen.h"
#include "screens/frontend/LeaderboardsScreen.h"
#include "screens/frontend/LoadingScreen.h"
#include "screens/frontend/ModalDialog.h"
#include "screens/frontend/SandboxPostGameScreen.h"
#include "screens/frontend/SaveLoadDialog.h"
#include "screens/frontend/TitleScreen.h"
#include "sim/core/LevelStartParams.h"
#include "util/Message.h"
#include "util/StartupOptions.h"

using Input::GameControl;
using Input::KeyId;

sGlobalScreens::~sGlobalScreens() = default;
sFrontEndScreens::~sFrontEndScreens() = default;

UI::sScreenManagerSettings cUIHost::MakeSettings(UI::SoundInterface& sounds)
{
    UI::sScreenManagerSettings settings;
    settings.movieSound = !StartupOptions().noSound;
    settings.sounds = &sounds;
    return settings;
}

cUIHost::cUIHost(Input::cInputThreadPC& input, UI::SoundInterface* soundsTo)
    : input(input), manager(MakeSettings(soundsTo ? *soundsTo : sounds), &input)
{
}

cUIHost::~cUIHost()
{
    DestroyScreens();
}

void cUIHost::DestroyScreens()
{
    intro.reset();
    frontEnd.reset();
    gameScreen.reset();
    global.reset();
    saveLoadDialog.reset();
    manager.ProcessPendingDestroys();
}

void cUIHost::Render(float dt, const Replay::sReplayPacket* packet)
{
    FGraphics::FlushBatch();
    FGraphics::SetBlendMode(FGraphics::BlendMode::Alpha);
    FGraphics::SetAlphaTest(false);
    manager.Draw(dt, packet);
}

void cUIHost::OnMessage(const sMessage& message)
{
    RouteMessage(message);
    if (saveLoadDialog)
    {
        saveLoadDialog->SetController(currentController);
        saveLoadDialog->OnAppMessage(message);
    }
}

void cUIHost::RouteMessage(const sMessage& message)
{
    switch (message.type)
    {
    case MessageType::InputEvent: {
        const auto event = message.GetPayload<Input::sInputEvent>();
        currentController = static_cast<std::int32_t>(event.slot);
        return manager.HandleInput(RemapMenuKey(event));
    }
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

Input::sInputEvent cUIHost::RemapMenuKey(const Input::sInputEvent& event) const
{
    if (!keyRemapping || !Input::IsKeyboardEvent(event))
        return event;
    Input::sInputEvent remapped = event;
    switch (input.GetControlForInputEvent(event))
    {
    case GameControl::Jump:
        remapped.key = std::uint32_t(KeyId::Enter);
        break;
    case GameControl::Up:
        remapped.key = std::uint32_t(KeyId::Up);
        break;
    case GameControl::Down:
        remapped.key = std::uint32_t(KeyId::Down);
        break;
    case GameControl::Left:
        remapped.key = std::uint32_t(KeyId::Left);
        break;
    case GameControl::Right:
        remapped.key = std::uint32_t(KeyId::Right);
        break;
    default:
        break;
    }
    return remapped;
}

void cUIHost::MakeGameScreen(const sLevelStartParams& params)
{
    if (gameScreen)
        return;
    if (params.kind == GameKind::Sandbox)
        gameScreen = std::make_unique<cSandboxGameScreen>(*this);
    else if (params.kind == GameKind::Campaign)
        gameScreen = std::make_unique<cCampaignGameScreen>(*this);
}

void cUIHost::OnPlayEnded()
{
    manager.DeactivateAll();
}

void cUIHost::MakeGlobalScreens()
{
    if (global)
        return;
    global = std::make_unique<sGlobalScreens>();
    global->loadingScreen = std::make_unique<cLoadingScreen>(*this);
    global->modalDialog = std::make_unique<ModalDialog>(*this, LocString(), LocString(), ModalDialog::kOk);
    global->leaderboards = std::make_unique<LeaderboardsScreen>(*this);
    if (!saveLoadDialog)
        saveLoadDialog = std::make_unique<SaveLoadDialog>(*this);
}

void cUIHost::MakeFrontEndScreens()
{
    if (frontEnd)
        return;
    frontEnd = std::make_unique<sFrontEndScreens>();
    frontEnd->title = std::make_unique<TitleScreen>(*this);
}

void cUIHost::Activate(UI::Form& form)
{
    form.SetController(currentController);
    manager.ActivateForm(form.GetScreenId());
}

void cUIHost::ShowIntroScreen()
{
    intro = std::make_unique<cIntroScreen>(*this);
    Activate(*intro);
}

void cUIHost::ShowTitleScreen(bool returningFromPlay)
{
    MakeGlobalScreens();
    manager.DeactivateAll();
    MakeFrontEndScreens();
    if (ProfileManager::Exists())
        ProfileManager::Instance().FlushPendingSaves(false);
    if (returningFromPlay)
        frontEnd->title->SetReturnedFromPlay(true);
    Activate(*frontEnd->title);
}

void cUIHost::ShowLoadingScreen(sLevelStartParams* params, const std::string& movie, const std::string& background,
                                bool offerShop)
{
    MakeGlobalScreens();
    manager.DeactivateAll();
    intro.reset();
    gameScreen.reset();
    frontEnd.reset();
    global->loadingScreen->Start(params, movie, background, offerShop);
    Activate(*global->loadingScreen);
}

void cUIHost::ShowPostGameScreen(const sLevelStartParams& params, const sLevelEndRecord& record)
{
    manager.DeactivateAll();
    MakeFrontEndScreens();
    frontEnd->postGame = MakePostGameScreen(params, record);
    // A kind of game without a results screen goes back to the title.
    if (!frontEnd->postGame)
        return ShowTitleScreen(true);
    Activate(*frontEnd->postGame);
}

std::unique_ptr<UI::Form> cUIHost::MakePostGameScreen(const sLevelStartParams& params, const sLevelEndRecord& record)
{
    if (params.kind == GameKind::Sandbox)
        return std::make_unique<SandboxPostGameScreen>(*this);
    if (params.kind == GameKind::Campaign)
        return std::make_unique<CampaignPostGameScreen>(params, *this, record);
    return nullptr;
}

void cUIHost::ShowOkDialog(const LocString& header, const LocString& body, std::int32_t controller)
{
    ShowSharedDialog(ModalDialog::kOk, "dialog_ok_only"_hash, header, body, {}, controller, 0.0f);
}

void cUIHost::ShowOkDialogCallback(const LocString& header, const LocString& body, DialogCallback callback,
                                   std::int32_t controller)
{
    ShowSharedDialog(ModalDialog::kOk, "dialog_ok_only"_hash, header, body, std::move(callback), controller, 0.0f);
}

void cUIHost::ShowYesNoDialog(const LocString& header, const LocString& body, DialogCallback callback,
                              std::int32_t controller, float timeoutSeconds)
{
    ShowSharedDialog(ModalDialog::kYesNoNo, "dialog_ok"_hash, header, body, std::move(callback), controller,
                     timeoutSeconds);
}

void cUIHost::ShowBusyDialog(const LocString& header, const LocString& body, DialogCallback callback,
                             std::int32_t controller)
{
    ShowSharedDialog(ModalDialog::kBusyAbort, "dialog_ok"_hash, header, body, std::move(callback), controller, 0.0f);
}

void cUIHost::ShowSharedDialog(std::int32_t kind, cHashedString confirmSound, const LocString& header,
                               const LocString& body, DialogCallback callback, std::int32_t controller,
                               float timeoutSeconds)
{
    MakeGlobalScreens();
    ModalDialog& dialog = *global->modalDialog;
    dialog.SetKind(kind);
    dialog.SetConfirmSound(confirmSound);
    dialog.SetTexts(header, body);
    dialog.SetCallback(std::move(callback));
    dialog.SetTimeout(timeoutSeconds);
    dialog.SetController(controller);
    manager.ActivateForm(dialog.GetScreenId());
}

void cUIHost::CloseModalDialog() const
{
    if (IsModalDialogOpen())
        global->modalDialog->GetManager().DeactivateForm(global->modalDialog->GetScreenId());
}

bool cUIHost::IsModalDialogOpen() const
{
    return global && global->modalDialog->IsScreenActive();
}
