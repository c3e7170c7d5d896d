#pragma once

#include "profile/UnlocksManager.h"
#include "ui/Form.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Grid.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"
#include "util/AppMessageBus.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class cGame;
class cUIHost;
class LoadoutScreen;
class ModalDialog;
struct ProfileSaveData;
struct sLevelStartParams;

namespace Sim
{
class cPlayerInventoryComponent;
}

/// Where the player spends honour on the catalogue's unlocks, three shop categories in three grids, with the
/// selected item's details. Done leads on to the loadout; a confirmed loadout closes the shop.
class ShopScreen final : public UI::Form
{
public:
    static constexpr const char* kLayout = "shop.dulo";
    static constexpr std::size_t kCategorySlots = 3;

    /// One grid cell: the unlock and what the player may do with it.
    struct ShopItem
    {
        UnlocksManager::sUnlock unlock;
        bool available = false;
        bool owned = false;
        bool seen = true; ///< Already shown to the player in the shop.
    };

    /// The handles of one cell, bound while it is filled.
    class UnlockItem final : public UI::Item
    {
    public:
        bool Attach(const UI::Grid& grid, std::uint32_t index);
        void Fill(const ShopItem& item);
        /// True when the buy prompt shows.
        bool SetSelected(const ShopItem& item, bool selected, bool keyboardOnly) const;

        UI::Image icon;
        UI::Image upgradeImg;
        UI::Image lockedImg;
        UI::Image selectedImg;
        UI::Label buyImg;
        UI::Image newImg;
    };

    enum class ItemState
    {
        Owned,
        Undiscovered,
        Locked,
        Affordable,
        TooExpensive,
    };

    explicit ShopScreen(cUIHost& host);
    ~ShopScreen() override;

    void OnActivated() override;
    void OnDeactivated() override;
    bool OnRawInput(const Input::sInputEvent& event) override;

    /// Takes down the loadout, the question and the shared dialog with the shop.
    void Close();

    /// The user whose progress the shop reads and writes; -1 stands for the application's active user.
    std::int32_t playerController = -1;
    std::function<void()> onClosed;
    cGame* game = nullptr;
    sLevelStartParams* levelParams = nullptr;

    LoadoutScreen& GetLoadout() const { return *loadout; }
    ModalDialog* GetQuestion() const { return question.get(); }
    const std::vector<ShopItem>& GetItems(std::size_t slot) const { return categories[slot].items; }
    std::size_t GetCurrentCategory() const { return currentCategory; }
    ItemState GetState(const ShopItem& item) const { return StateOf(item, displayedHonour); }
    static ItemState StateOf(const ShopItem& item, std::uint32_t honour);

private:
    struct sCategorySlot
    {
        UI::Label title;
        UI::Grid grid;
        std::vector<ShopItem> items;
    };

    // Building
    std::uint32_t User() const;
    Sim::cPlayerInventoryComponent* Inventory() const;
    void ComputeItemState(const ProfileSaveData& saveData, ShopItem& item) const;
    void BuildCategories(const ProfileSaveData& saveData);
    void BuildCategory(const UnlocksManager::sCategory& category, std::size_t slot, const ProfileSaveData& saveData);
    void FillCells(sCategorySlot& slot, const ProfileSaveData& saveData);
    void RefreshCategories();
    void SetCellSelected(std::size_t slot, std::int32_t index, bool selected) const;
    void UpdateDetails();
    void UpdateHonour(const ProfileSaveData& saveData);
    void UpdateButtonCaptions() const;
    std::int32_t Selection(std::size_t slot) const;
    const ShopItem* SelectedItem() const;
    void SetSoundsEnabled(bool on) const;
    bool IsEnglish() const;
    void OnMessage(const sMessage& message);

    // Buying
    void OnPurchase(const Input::sInputEvent& event);
    void AskPurchase(const ShopItem& item, const Input::sInputEvent& event);
    void OnPurchaseConfirmed(std::int32_t result);
    void Buy(ProfileSaveData& saveData, const UnlocksManager::sUnlock& unlock);
    void CheckAllPurchased(ProfileSaveData& saveData) const;
    void OnDone(const Input::sInputEvent& event);
    void OnDoneConfirmed(std::int32_t result);
    void OnLoadoutClosed();
    void OnDetails() const;
    void MarkSeen();
    std::unique_ptr<ModalDialog>& NewQuestion(const char* header, const LocString& body,
                                              std::function<void(std::int32_t)> callback,
                                              const Input::sInputEvent& event);

    // Input
    void OnGridFocusGained(std::uint32_t instanceId);
    void OnGridSelectionChange(UI::Grid& grid, std::int32_t oldIndex, std::int32_t newIndex, std::int32_t slot);
    void OnGridSelect(UI::Grid& grid, std::int32_t index, const Input::sInputEvent& event);
    void OnButtonFocusGained();
    bool IsCurrentGrid(const UI::Grid& grid) const;
    bool AnyButtonFocused() const;
    void MoveFocus(const UI::Widget& widget) const;
    bool OnNavigationPress(const Input::sInputEvent& event);
    bool OnPadInput(const Input::sInputEvent& event);
    bool OnPadKey(const Input::sInputEvent& event, UI::Button& button, bool allowed, const std::function<void()>& act);
    bool OnKeyboardInput(const Input::sInputEvent& event);
    bool OnKeyboardDown();
    bool OnKeyboardRight();
    void JumpToLastCell();

    cUIHost& host;
    std::unique_ptr<ModalDialog> question;
    std::unique_ptr<LoadoutScreen> loadout;
    UI::Button doneBtn;
    UI::Button backBtn;
    UI::Button purchaseBtn;
    UI::Button detailsBtn;
    UI::Label honourTotal;
    UI::Label detailsTitle;
    UI::Label detailsText;
    UI::Label detailsPrice;
    UI::Image detailsImage;
    UI::Image detailsUpgrade;
    UI::Image detailsLocked;
    std::uint32_t displayedHonour = 0;
    std::array<sCategorySlot, kCategorySlots> categories;
    std::size_t currentCategory = 0;
    /// The unlock that the open purchase question asks about.
    std::optional<UnlocksManager::sUnlock> asked;
    AppMessageBus::ListenerId listenerId = 0;
};
