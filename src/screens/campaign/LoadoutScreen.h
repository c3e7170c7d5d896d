#pragma once

#include "profile/UnlocksManager.h"
#include "screens/campaign/hud/WidgetTween.h"
#include "sim/core/LevelStartParams.h"
#include "ui/Form.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollList.h"
#include "util/AppMessageBus.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class cGame;
class cUIHost;
class ModalDialog;
struct ProfileSaveData;

namespace Sim
{
class cPlayerInventoryComponent;
struct sCostume;
} // namespace Sim

/// Where the player chooses what to take into a level: one step for each shown equip slot, each with the unlocks
/// that fit it. Confirming writes the choice into the level's start parameters, or applies it to the running game.
class LoadoutScreen final : public UI::Form
{
public:
    static constexpr const char* kLayout = "loadout.dulo";
    /// The screen has three panels; shown slots beyond them keep their equipment and are no steps.
    static constexpr std::size_t kSteps = 3;
    static constexpr cHashedString kCostumeType{0x4227DB60}; ///< "costume"
    /// The counters that a locked costume's tracking icons show.
    static constexpr std::uint32_t kTrackingCounterSet = 0xC87D40DF;

    struct LoadoutItem
    {
        UnlocksManager::sUnlock unlock;
        bool available = false;
        bool seen = true;
        bool equipped = false;
        bool taken = false; ///< Equipped in an earlier step.
        std::uint32_t trackingCount = 0;

        bool IsUsable() const { return available && !taken; }
    };

    /// The handles of one list row, bound while it is filled.
    class EquipItem final : public UI::Item
    {
    public:
        bool Attach(const UI::ScrollList& list, std::uint32_t index);
        void Fill(const LoadoutItem& item, bool current, bool selected);

        UI::Image icon;
        UI::Image lockedImg;
        UI::Image selectedImg;
        UI::Image newImg;
    };

    explicit LoadoutScreen(cUIHost& host);
    ~LoadoutScreen() override;

    void OnActivated() override;
    void OnDeactivated() override;
    void Update(float dt) override;
    bool OnRawInput(const Input::sInputEvent& event) override;
    void OnConfirmed(std::int32_t result);

    std::function<void()> onClosed;
    cGame* game = nullptr;
    sLevelStartParams* levelParams = nullptr;
    Sim::cPlayerInventoryComponent* inventory = nullptr;
    bool confirmed = false;

    const std::vector<sEquipSlotState>& GetActiveSlots() const { return activeSlots; }
    const std::vector<LoadoutItem>& GetItems(std::size_t step) const { return items[step]; }
    std::size_t GetCurrentStep() const { return currentStep; }
    ModalDialog* GetQuestion() const { return question.get(); }

private:
    struct SlotPanel
    {
        UI::Label title;
        UI::ScrollList list;
        UI::Label detailTitle;
        UI::Label detailText;
        UI::Image detailIcon;
        UI::Image detailPreview;
        UI::Image detailLocked;
        std::array<UI::Image, 3> trackingIcons;
    };

    // Building
    void BindPanel(SlotPanel& panel, std::uint32_t index);
    void Rebuild();
    void BuildSlotStates();
    cHashedString EquippedInGame(const UnlocksManager::sEquipSlot& slot) const;
    const Sim::sCostume* CurrentCostume() const;
    void BuildActiveSlots(const Sim::sCostume* costume);
    void BuildItems();
    void UpdateItems();
    void FillLists();
    void FillRows();
    void RefreshPanels();
    void RefreshPanel(std::size_t index);
    void GreyPanel(SlotPanel& panel) const;
    void UpdateDetails();
    void ShowDetails(SlotPanel& panel, const LoadoutItem& item, bool costume) const;
    void UpdateButtons();
    void ShowButtonCaptions() const;
    std::size_t StepCount() const;
    std::int32_t Selection(std::size_t step) const;
    const LoadoutItem* SelectedItem(std::size_t step) const;
    bool HasUsable(std::size_t step) const;
    bool IsCostumeStep(std::size_t step) const;
    bool IsEnglish() const;
    void SetSoundsEnabled(bool on);
    void OnMessage(const sMessage& message);

    // Stepping
    void EquipSelected();
    void ChangeStep(bool forward);
    void OnNext(const Input::sInputEvent& event);
    void PopLocked();
    void OnBack();
    void OnDetails() const;
    void OnListSelectionChange(UI::ScrollList& list, std::int32_t newIndex);
    void OnListSelect(UI::ScrollList& list, std::int32_t index, const Input::sInputEvent& event);
    void OnButtonFocusGained(UI::Button& button);
    void RefillSelectedRow(bool selected);
    UI::ScrollList* CurrentList();

    // Input
    void MoveFocus(const UI::Widget& widget) const;
    bool RememberedHasFocus() const;
    bool OnKeyboardInput(const Input::sInputEvent& event);
    bool OnPadInput(const Input::sInputEvent& event);
    bool OnPadKey(const Input::sInputEvent& event, UI::Button& button, bool allowed, const std::function<void()>& act);

    cUIHost& host;
    std::array<SlotPanel, kSteps> panels;
    UI::Button nextBtn;
    UI::Button backBtn;
    UI::Button detailsBtn;
    UI::Button* remembered = nullptr;
    std::unique_ptr<ModalDialog> question;
    std::vector<sEquipSlotState> allSlots;
    std::vector<sEquipSlotState> activeSlots;
    std::array<std::vector<LoadoutItem>, kSteps> items;
    std::size_t currentStep = 0;
    int quietDepth = 0; ///< Fills nest through the selections they make.
    AppMessageBus::ListenerId listenerId = 0;
    WidgetTweenMap pops;
};
