#pragma once

#include "ui/Form.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "util/HashedString.h"
#include "util/LocString.h"

#include <array>
#include <cstdint>

class cUIHost;
struct sMessage;

/// The conversation about the player's progress file. When storage becomes available it loads the progress, or
/// writes what waits to be written; a failed load, damaged data or a failed write gets a prompt that offers a
/// retry, overwriting, or going on without saving. A conversation that ends well posts the storage choice, which
/// the actions waiting for storage run on. It opens itself when it has something to show.
class SaveLoadDialog final : public UI::Form
{
public:
    enum State : std::int32_t
    {
        kIdle = 0,
        kOverwriteQuestion = 4,
        kNotSaving = 6,
        kLoading = 8,
        kSaving = 9,
        kWriteFailed = 10,
        kLoadFailed = 11,
        kDamaged = 12,
    };

    static constexpr std::int32_t kPriority = 100;

    explicit SaveLoadDialog(cUIHost& host);

    void OnActivated() override { HideBusy(); }
    void OnDeactivated() override { HideBusy(); }
    void OnAppMessage(const sMessage& message);

    /// Closes, without posting anything.
    void Reset();

    State GetState() const { return state; }
    std::int32_t GetUser() const { return user; }
    std::int32_t GetChoiceValue() const { return choiceValue; }

private:
    /// Which messages a load of the progress is made of.
    enum class LoadStep
    {
        None,
        Started, ///< A load began; the settings' loads stop here.
        SaveData ///< It reads the progress file.
    };

    void OnStorageChanged(const sMessage& message);
    void OnSaveDataWritten();
    void OnSaveDataWriteFailed(std::int32_t forUser);
    void FollowLoad(const sMessage& message);
    void OnLoadFinished(std::int32_t forUser, std::int32_t result);
    void OnFirstButton();
    void OnSecondButton();
    void OnThirdButton();
    void StartLoad(std::int32_t value, std::int32_t forUser);
    void StartSave(std::int32_t value, std::int32_t forUser);
    void ShowLoadFailed(std::int32_t forUser, std::int32_t result);
    void ShowSaveFailed(std::int32_t forUser);
    void ShowOverwritePrompt(std::int32_t value, std::int32_t forUser);
    void ShowNoSaveNotice(std::int32_t forUser);
    void ShowPrompt(State shown, std::int32_t forUser, bool activate);
    void Activate();
    void PostChoice(std::int32_t forUser, std::int32_t value) const;
    void SetTexts(const LocString& header, const LocString& body, const std::array<cHashedString, 3>& buttons) const;
    void HideBusy() const;

    UI::Label headerTxt;
    UI::Label bodyTxt;
    UI::Widget busyAnim;
    UI::Button firstBtn;
    UI::Button secondBtn;
    UI::Button thirdBtn;
    State state = kIdle;
    std::int32_t user = -1;
    std::int32_t choiceValue = 0;
    LoadStep loadStep = LoadStep::None;
};
