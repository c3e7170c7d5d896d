#pragma once

#include "profile/UnlocksManager.h"
#include "screens/campaign/LoadoutScreen.h"
#include "screens/campaign/ShopScreen.h"
#include "screens/frontend/menu/MenuStage.h"
#include "sim/core/AttributesManager.h"
#include "sim/core/LevelStartParams.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A shop of its own over the front end's host, before a level: the game's catalogue and costumes, with the
/// test's unlocks beside them, and the profile's storage enabled for user 0.
class ShopStage
{
public:
    /// Priced items of the first shop category: affordable with 300, free, never unlocked, dear, and one that pays.
    static constexpr const char* kTestUnlocks = R"(
Unlocks = {
    { id = "t_300", category = "gadgets", displayname = "#unlock_dart", cost = 300, loadout = false },
    { id = "t_free", category = "gadgets", displayname = "#unlock_dart", cost = 0, loadout = false },
    { id = "t_locked", category = "gadgets", displayname = "#unlock_dart", cost = 100, loadout = false },
    { id = "t_500", category = "gadgets", displayname = "#unlock_dart", cost = 500, loadout = false,
      image = "shop_dart.tex" },
    { id = "t_gift", category = "gadgets", displayname = "#unlock_dart", cost = -5, loadout = false },
}
)";

    explicit ShopStage(FrontEndStage::Data data = FrontEndStage::Data::Game);
    ~ShopStage();

    void AddUnlocks(const char* text);
    /// Marks the ids unlocked, as play would.
    void Unlock(std::initializer_list<const char*> ids);
    /// Marks the ids bought, as the shop would.
    static void Own(std::initializer_list<const char*> ids);

    void Open();
    /// Puts the first grid's selection on the item, as the pointer over it would.
    void Select(const char* id);
    /// Enter pressed and released, then the messages it caused.
    void Tap(Input::KeyId key) { menu.Tap(key); }
    /// The open question answered Yes or No with the keyboard.
    void Answer(bool yes);
    /// Done, Yes: the loadout opens.
    void OpenLoadout();

    bool IsOpen(const UI::Form& form) { return menu.IsActive(form); }
    std::vector<std::string> Sounds() { return menu.stage.TakeSounds(); }
    std::wstring Text(const UI::Form& form, const char* path) const;
    /// The header of the host's shared box; empty when it is closed.
    std::wstring DialogHeader() const;
    std::int32_t IndexOf(const char* id) const;
    UI::WidgetInstance& Cell(std::int32_t index, const char* child) const;

    MenuStage menu;
    std::optional<UnlocksManager> unlocks;
    std::optional<Sim::cAttributesManager> attributes;
    sLevelStartParams params;
    std::unique_ptr<ShopScreen> shop;
};

/// The localised text of "#name".
std::wstring Localised(const char* name);
