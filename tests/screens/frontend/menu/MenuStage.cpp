#include "screens/frontend/menu/MenuStage.h"

#include "input/KeyIds.h"
#include "ui/widgets/Button.h"
#include "util/StartupOptions.h"

#include <algorithm>

MenuStage::MenuStage(FrontEndStage::Data data, Display display) : stage(data)
{
    if (display == Display::FullScreen)
    {
        stage.graphics.reset();
        stage.graphics.emplace(stage.files, sTestGraphicsOptions{.settings = "Fullscreen=1"});
    }
    StartupOptions().platformServices = false;
    app.bus.AddListener([this](const sMessage& message) {
        delivered.push_back(message);
        stage.host->OnMessage(message);
    });
    profiles.emplace(app.bus);
    campaigns.emplace();
    online.emplace();
    stage.host->MakeGlobalScreens();
    title = std::make_unique<TitleScreen>(*stage.host);
    Pump();
}

MenuStage::~MenuStage()
{
    title.reset();
    stage.host->DestroyScreens();
    online.reset();
    campaigns.reset();
    profiles.reset();
    StartupOptions().platformServices = true;
}

void MenuStage::ShowTitle(bool returnedFromPlay)
{
    stage.host->GetManager().DeactivateAll();
    title->SetReturnedFromPlay(returnedFromPlay);
    title->SetController(stage.host->GetCurrentController());
    stage.host->GetManager().ActivateForm(title->GetScreenId());
    Pump();
}

void MenuStage::OpenMenu()
{
    ShowTitle();
    Tap(Input::KeyId::Enter);
}

void MenuStage::Pump()
{
    for (int round = 0; round < 20; ++round)
        app.bus.Dispatch();
    stage.Update();
}

void MenuStage::Tap(Input::KeyId key)
{
    stage.TapKey(key);
    Pump();
}

void MenuStage::Click(const UI::Form& form, const char* path, std::int32_t user)
{
    auto& button = dynamic_cast<UI::DuloButton&>(FrontEndStage::Find(form, path));
    button.Click({.kind = Input::EventKind::KeyRelease, .user = user, .slot = Input::kKeyboardSlot, .key = 1});
    Pump();
}

void MenuStage::EnableStorage()
{
    profiles->EnableStorage(0);
    Pump();
}

std::vector<sMessage> MenuStage::Delivered(MessageType type) const
{
    std::vector<sMessage> found;
    std::ranges::copy_if(delivered, std::back_inserter(found), [type](const sMessage& m) { return m.type == type; });
    return found;
}

std::filesystem::path MenuStage::UserFile(const std::string& name) const
{
    return stage.files.Root() / name;
}

bool MenuStage::IsActive(const UI::Form& form)
{
    const auto& active = stage.host->GetManager().GetActiveScreens();
    return form.GetScreen() && std::ranges::find(active, form.GetScreen()) != active.end();
}

ProfileSaveData ReadSaveData()
{
    ProfileSaveData saveData;
    ProfileManager::Instance().GetSaveData(saveData);
    return saveData;
}
