#include "screens/frontend/SaveLoadDialog.h"

#include "profile/ProfileManager.h"
#include "screens/frontend/UIHost.h"
#include "ui/Screen.h"
#include "ui/ScreenManager.h"
#include "util/Message.h"

using LoadResult = SaveFiles::LoadResult;

namespace
{

/// What a state shows: the body, the three answers (none hides one) and which answer has the focus.
struct sPrompt
{
    SaveLoadDialog::State state;
    cHashedString body;
    std::array<cHashedString, 3> buttons;
    int focus; ///< -1 for none.
};

constexpr cHashedString kNone{};
constexpr cHashedString kRetry{0xD403CCC8};
constexpr std::array kPrompts{
    sPrompt{SaveLoadDialog::kOverwriteQuestion,
            cHashedString{0x28194718},
            {cHashedString{0x3BFA6D47}, cHashedString{0x006E1B81}, kNone},
            1},
    sPrompt{SaveLoadDialog::kNotSaving, cHashedString{0xFF7D5CD4}, {kNone, kNone, cHashedString{0x868D6147}}, 2},
    sPrompt{SaveLoadDialog::kLoading, cHashedString{0x14B6CA1C}, {kNone, kNone, kNone}, -1},
    sPrompt{SaveLoadDialog::kSaving, cHashedString{0x58C65E1A}, {kNone, kNone, kNone}, -1},
    sPrompt{SaveLoadDialog::kWriteFailed, cHashedString{0x436921FF}, {kNone, kRetry, cHashedString{0x7ECC64FA}}, 1},
    sPrompt{SaveLoadDialog::kLoadFailed, cHashedString{0x33CBDB16}, {kNone, kRetry, cHashedString{0x90164ECB}}, 1},
    sPrompt{SaveLoadDialog::kDamaged, cHashedString{0xD092A754}, {kNone, kRetry, cHashedString{0x90164ECB}}, 1},
};

const sPrompt& PromptOf(SaveLoadDialog::State state)
{
    return *std::ranges::find(kPrompts, state, &sPrompt::state);
}

ProfileManager& Profiles()
{
    return ProfileManager::Instance();
}

/// The heading of every prompt: whoever is signed in.
LocString DisplayName()
{
    const UserProfile* profile = Profiles().GetProfile();
    return profile ? profile->GetDisplayName() : LocString();
}

} // namespace

SaveLoadDialog::SaveLoadDialog(cUIHost& host) : UI::Form(host.GetManager())
{
    UI::Screen* screen = LoadScreen("saveloaddialog.dulo");
    BindWidget(headerTxt, "headerTxt");
    BindWidget(bodyTxt, "bodyTxt");
    BindWidget(busyAnim, "busyAnim");
    firstBtn.onClick = [this](UI::Button&, const Input::sInputEvent&) { OnFirstButton(); };
    secondBtn.onClick = [this](UI::Button&, const Input::sInputEvent&) { OnSecondButton(); };
    thirdBtn.onClick = [this](UI::Button&, const Input::sInputEvent&) { OnThirdButton(); };
    BindWidget(firstBtn, "firstBtn");
    BindWidget(secondBtn, "secondBtn");
    BindWidget(thirdBtn, "thirdBtn");
    HideBusy();
    if (screen)
        screen->SetLayer(kPriority);
}

void SaveLoadDialog::HideBusy() const
{
    busyAnim.SetVisible(false);
}

void SaveLoadDialog::OnAppMessage(const sMessage& message)
{
    if (!ProfileManager::Exists())
        return;
    switch (message.type)
    {
    case MessageType::StorageEnabled:
        return OnStorageChanged(message);
    case MessageType::SaveDataWritten:
        return OnSaveDataWritten();
    case MessageType::SaveDataWriteFailed:
        return OnSaveDataWriteFailed(message.arguments[0]);
    case MessageType::LoadStarted:
    case MessageType::StorageBusy:
    case MessageType::LoadFinished:
        return FollowLoad(message);
    default:
        return;
    }
}

void SaveLoadDialog::OnSaveDataWritten()
{
    if (state != kSaving)
        return;
    PostChoice(user, choiceValue);
    Reset();
}

/// Also a write that someone else started opens the dialog.
void SaveLoadDialog::OnSaveDataWriteFailed(std::int32_t forUser)
{
    if (state != kSaving && state != kIdle)
        return;
    Activate();
    ShowSaveFailed(forUser);
}

/// Only the end of a load that read the progress file answers the conversation; a load of the settings ends unseen.
void SaveLoadDialog::FollowLoad(const sMessage& message)
{
    if (message.type == MessageType::LoadStarted)
        loadStep = LoadStep::Started;
    else if (message.type == MessageType::StorageBusy && loadStep == LoadStep::Started)
        loadStep = LoadStep::SaveData;
    else if (message.type == MessageType::LoadFinished && std::exchange(loadStep, LoadStep::None) == LoadStep::SaveData)
        OnLoadFinished(message.arguments[0], message.arguments[1]);
}

void SaveLoadDialog::OnStorageChanged(const sMessage& message)
{
    const std::int32_t forUser = message.arguments[0];
    const std::int32_t oldState = message.arguments[2];
    if (oldState == message.arguments[3])
        Reset();
    else if (Profiles().IsPending(std::uint32_t(forUser)))
        StartSave(oldState, forUser);
    else
        StartLoad(oldState, forUser);
}

/// A failed load opens the dialog on its prompt, also when something else started the load.
void SaveLoadDialog::OnLoadFinished(std::int32_t forUser, std::int32_t result)
{
    if (result == std::int32_t(LoadResult::Success) || result == std::int32_t(LoadResult::Missing))
    {
        PostChoice(forUser, choiceValue);
        if (result == std::int32_t(LoadResult::Missing))
            Profiles().DiscardSaveData(std::uint32_t(forUser));
        return Reset();
    }
    Activate();
    ShowLoadFailed(forUser, result);
}

void SaveLoadDialog::OnFirstButton()
{
    if (state == kOverwriteQuestion)
        StartSave(choiceValue, user);
}

void SaveLoadDialog::OnSecondButton()
{
    switch (state)
    {
    case kOverwriteQuestion:
        return ShowLoadFailed(user, std::int32_t(LoadResult::Damaged));
    case kWriteFailed:
        return StartSave(choiceValue, user);
    case kLoadFailed:
    case kDamaged:
        return StartLoad(choiceValue, user);
    default:
        return;
    }
}

void SaveLoadDialog::OnThirdButton()
{
    switch (state)
    {
    case kNotSaving:
        PostChoice(user, 0);
        return Reset();
    case kWriteFailed:
        return ShowNoSaveNotice(user);
    case kLoadFailed:
    case kDamaged:
        return ShowOverwritePrompt(choiceValue, user);
    default:
        return;
    }
}

void SaveLoadDialog::StartLoad(std::int32_t value, std::int32_t forUser)
{
    choiceValue = value;
    ShowPrompt(kLoading, forUser, true);
    Profiles().LoadSaveData(std::uint32_t(forUser));
}

void SaveLoadDialog::StartSave(std::int32_t value, std::int32_t forUser)
{
    choiceValue = value;
    ShowPrompt(kSaving, forUser, true);
    Profiles().SaveSaveData(std::uint32_t(forUser));
}

void SaveLoadDialog::ShowLoadFailed(std::int32_t forUser, std::int32_t result)
{
    ShowPrompt(result == std::int32_t(LoadResult::Damaged) ? kDamaged : kLoadFailed, forUser, false);
}

void SaveLoadDialog::ShowSaveFailed(std::int32_t forUser)
{
    ShowPrompt(kWriteFailed, forUser, false);
}

void SaveLoadDialog::ShowOverwritePrompt(std::int32_t value, std::int32_t forUser)
{
    choiceValue = value;
    ShowPrompt(kOverwriteQuestion, forUser, true);
}

void SaveLoadDialog::ShowNoSaveNotice(std::int32_t forUser)
{
    ShowPrompt(kNotSaving, forUser, true);
}

void SaveLoadDialog::ShowPrompt(State shown, std::int32_t forUser, bool activate)
{
    state = shown;
    user = forUser;
    if (activate)
        Activate();
    const sPrompt& prompt = PromptOf(shown);
    SetTexts(DisplayName(), LocString::LocStringByHash(prompt.body), prompt.buttons);
    const std::array<const UI::Button*, 3> buttons{&firstBtn, &secondBtn, &thirdBtn};
    if (prompt.focus >= 0)
        buttons[std::size_t(prompt.focus)]->SetFocus();
}

void SaveLoadDialog::Activate()
{
    if (!IsScreenActive())
        GetManager().ActivateForm(GetScreenId());
}

void SaveLoadDialog::PostChoice(std::int32_t forUser, std::int32_t value) const
{
    Profiles().PostStorageChoice(std::uint32_t(forUser), value);
}

void SaveLoadDialog::SetTexts(const LocString& header, const LocString& body,
                              const std::array<cHashedString, 3>& buttons) const
{
    headerTxt.SetText(header);
    bodyTxt.SetText(body);
    const std::array<const UI::Button*, 3> handles{&firstBtn, &secondBtn, &thirdBtn};
    for (std::size_t index = 0; index < handles.size(); ++index)
    {
        if (buttons[index])
            handles[index]->SetText(LocString::LocStringByHash(buttons[index]));
        handles[index]->SetVisible(bool(buttons[index]));
    }
}

void SaveLoadDialog::Reset()
{
    state = kIdle;
    user = -1;
    choiceValue = 0;
    if (!IsScreenActive())
        return;
    SetTexts(LocString(), LocString(), {});
    GetManager().DeactivateForm(GetScreenId());
}
