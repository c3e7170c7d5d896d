#include "screens/campaign/hudwidgets/HudStage.h"

#include "input/KeyIds.h"
#include "input/KeyboardInputController.h"
#include "screens/campaign/hud/HudSlots.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "support/Printers.h"
#include "support/gpu/ShownText.h"
#include "ui/widgets/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{

std::uint32_t KeyOf(char key)
{
    return std::uint32_t(Input::KeyIdFromVirtualKey(Platform::KeyCode(key)));
}

class HudItems : public testing::Test
{
protected:
    HudItems()
    {
        stage.RouteInputToItems();
        Inventory().SelectItem("dart"_hash);
        stage.form.inventory.Update(0.0f, stage.Player());
        stage.TakeSounds();
    }

    Sim::cPlayerInventoryComponent& Inventory() const { return *stage.Player().GetInventory(); }
    cHashedString Selected() const { return Inventory().GetSelectedItem(); }
    bool IsOpen() const { return stage.form.inventory.state == HudInventory::State::Open; }

    void Wheel(std::uint32_t direction)
    {
        stage.Send({.kind = Input::EventKind::Wheel, .slot = Input::kKeyboardSlot, .key = direction, .value = 1.0f});
    }

    cHashedString Picture(const char* path) const
    {
        return dynamic_cast<const UI::DuloImage&>(stage.Find(path)).GetImage();
    }

    HudStage stage;
};

TEST_F(HudItems, PanelShowsTheSelectedItemWithItsPlaceOnThePad)
{
    EXPECT_TRUE(stage.Shown("activeItemGrp.activeItem"));
    EXPECT_EQ(Picture("activeItemGrp.activeItem.borderImg"), "active_ready"_hash);
    EXPECT_EQ(stage.Text("activeItemGrp.activeItem.itemTxt"), "") << "infinite ammunition";
    EXPECT_EQ(Picture("activeItemGrp.activeItem.itemImg.image"), cHashedString("shop_dart.tex"))
        << "the picture of the unlock of the item's own name";
    EXPECT_EQ(stage.Text("activeItemGrp.activeItemTxt"), "Dart");
    EXPECT_TRUE(stage.Shown("activeItemGrp.dpad.image"));
    EXPECT_EQ(Picture("activeItemGrp.dpad.image"), "up"_hash);
    EXPECT_FALSE(stage.Shown("activeItemGrp.activeItemKey"));
    EXPECT_TRUE(stage.Shown("activeItemGrp.yButton"));

    stage.form.inventory.keyboard = true;
    stage.form.inventory.Update(0.0f, stage.Player());
    EXPECT_TRUE(stage.Shown("activeItemGrp.activeItemKey"));
    EXPECT_EQ(stage.Text("activeItemGrp.activeItemKey"), "1");
    EXPECT_FALSE(stage.Shown("activeItemGrp.dpad.image"));
    EXPECT_FALSE(stage.Shown("activeItemGrp.yButton")) << "the pad's item button, to a player on the keyboard";
}

TEST_F(HudItems, WheelWalksPastEmptyPlacesAndOpensTheSelector)
{
    Wheel(Input::kWheelDown);
    EXPECT_EQ(Selected(), "noisemaker"_hash) << "left and right are empty";
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(stage.Shown("radialMenu"));
    EXPECT_FALSE(stage.Shown("activeItemGrp"));
    EXPECT_EQ(Picture("radialMenu.item2.borderImg"), "selected"_hash);
    EXPECT_EQ(Picture("radialMenu.item0.borderImg"), "unselected"_hash);
    EXPECT_EQ(Picture("radialMenu.item1.borderImg"), "disabled"_hash);
    EXPECT_EQ(stage.TakeSounds(), "tovak/GUI/inventory_select tovak/GUI/inventory_activate ");

    stage.form.inventory.Update(0.1f, stage.Player());
    Wheel(Input::kWheelDown);
    EXPECT_EQ(Selected(), "dart"_hash);
    Wheel(Input::kWheelUp);
    EXPECT_EQ(Selected(), "noisemaker"_hash) << "backwards, past right and left";
    EXPECT_EQ(stage.TakeSounds(), "tovak/GUI/inventory_select ") << "one a twentieth of a second";
}

TEST_F(HudItems, ItemKeysPickTheirPlacesAndAnyOtherPressCloses)
{
    stage.PressKey(KeyOf('2'));
    EXPECT_EQ(Selected(), "dart"_hash) << "the left place is empty";
    EXPECT_TRUE(IsOpen());
    stage.PressKey(KeyOf('3'));
    EXPECT_EQ(Selected(), "dart"_hash) << "the right place is empty";
    stage.PressKey(KeyOf('4'));
    EXPECT_EQ(Selected(), "noisemaker"_hash) << "the place below";
    stage.PressKey(KeyOf('1'));
    EXPECT_EQ(Selected(), "dart"_hash) << "the place above";
    stage.PressKey(KeyOf('4'));
    EXPECT_TRUE(IsOpen());

    stage.PressKey(KeyOf('J'));
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Selected(), "noisemaker"_hash);
    EXPECT_FALSE(stage.Shown("radialMenu"));
    EXPECT_TRUE(stage.Shown("activeItemGrp"));
}

TEST_F(HudItems, SelectorVanishesAfterTheConfiguredDelay)
{
    stage.PressKey(KeyOf('1'));
    ASSERT_TRUE(IsOpen());
    stage.TakeSounds();
    const float delay = UI::TovakUIConfig::Instance().general.inventorySelectorVanishDelay;
    ASSERT_GT(delay, 0.5f);
    stage.form.inventory.Update(delay - 0.25f, stage.Player());
    EXPECT_TRUE(IsOpen());
    stage.form.inventory.Update(0.5f, stage.Player());
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(stage.TakeSounds(), "tovak/GUI/inventory_deactivate ");
}

TEST_F(HudItems, KeyboardLayoutStartsFromThePlacesHomesEachTime)
{
    HudRadialMenu& menu = stage.form.inventory.radialMenu;
    menu.SetInputDevice(true);
    std::array<Vect2, 4> first;
    for (std::size_t i = 0; i < first.size(); ++i)
        first[i] = menu.slots[i].slot.GetPosition();
    EXPECT_NE(first[0], menu.slots[0].home);
    EXPECT_TRUE(stage.Shown("radialMenu.itemKey0"));
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(stage.Text(("radialMenu.itemKey" + std::to_string(i)).c_str()), std::to_string(i + 1))
            << "up, left, right, down read 1 to 4";

    menu.SetInputDevice(true);
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(menu.slots[i].slot.GetPosition(), first[i]) << i;

    menu.SetInputDevice(false);
    for (const HudRadialSlot& slot : menu.slots)
        EXPECT_EQ(slot.slot.GetPosition(), slot.home);
    EXPECT_FALSE(stage.Shown("radialMenu.itemKey0"));
    EXPECT_TRUE(stage.Shown("radialMenu.controllerBGImg"));
}

TEST_F(HudItems, CooldownFlashFadesTheIconBackToWhite)
{
    const UI::sGeneralUIConfig& config = UI::TovakUIConfig::Instance().general;
    stage.form.inventory.StartCooldownFlash();
    stage.form.inventory.Update(0.0f, stage.Player());
    EXPECT_EQ(stage.Find("activeItemGrp.activeItem.itemImg.image").GetColour(), config.itemCooldownFlashColour);
    stage.form.inventory.Update(config.itemCooldownFlashTime, stage.Player());
    EXPECT_EQ(stage.Find("activeItemGrp.activeItem.itemImg.image").GetColour(), UI::kOpaqueWhite);
}

/// The place of the selector that lies furthest along `direction` from its middle, as the layout puts it.
std::uint32_t PlaceTowards(const HudRadialMenu& menu, Vect2 direction)
{
    const auto along = [&](const HudRadialSlot& slot) { return slot.home.Dot(direction); };
    return std::uint32_t(std::ranges::max_element(menu.slots, {}, along) - menu.slots.begin());
}

/// The place that the keyboard's layout stands over the key label of that text.
std::uint32_t PlaceOverKeyLabel(const HudRadialMenu& menu, const std::string& text)
{
    const auto label = std::ranges::find(menu.keys, text, [](const UI::Label& key) { return key.GetText().ToUtf8(); });
    if (label == menu.keys.end())
        return HudSlots::kCount;
    const float x = label->GetPosition().x;
    const auto distance = [&](const HudRadialSlot& slot) { return std::abs(slot.slot.GetPosition().x - x); };
    return std::uint32_t(std::ranges::min_element(menu.slots, {}, distance) - menu.slots.begin());
}

TEST_F(HudItems, EachItemKeyAndPadDirectionPicksThePlaceShownBesideIt)
{
    using Platform::PadKey;
    struct sPick
    {
        const char* name;
        Input::sInputEvent press;
        Vect2 padDirection; ///< Zero for a key, whose label names it.
    };
    const auto key = [](char c) {
        return Input::sInputEvent{.kind = Input::EventKind::KeyPress, .slot = Input::kKeyboardSlot, .key = KeyOf(c)};
    };
    const auto pad = [](PadKey direction) {
        return Input::sInputEvent{.kind = Input::EventKind::PadPress, .slot = 0, .key = std::uint32_t(direction)};
    };
    const sPick picks[] = {
        {"1", key('1'), {}},
        {"2", key('2'), {}},
        {"3", key('3'), {}},
        {"4", key('4'), {}},
        {"d-pad up", pad(PadKey::DpadUp), {0.0f, 1.0f}},
        {"d-pad down", pad(PadKey::DpadDown), {0.0f, -1.0f}},
        {"d-pad left", pad(PadKey::DpadLeft), {-1.0f, 0.0f}},
        {"d-pad right", pad(PadKey::DpadRight), {1.0f, 0.0f}},
    };
    HudRadialMenu& menu = stage.form.inventory.radialMenu;
    for (const sPick& pick : picks)
    {
        const bool keyboard = pick.padDirection == Vect2{};
        menu.SetInputDevice(keyboard);
        const std::uint32_t place =
            keyboard ? PlaceOverKeyLabel(menu, pick.name) : PlaceTowards(menu, pick.padDirection);
        ASSERT_LT(place, HudSlots::kCount) << pick.name << ": no key label reads it";
        const std::uint32_t other = (place + 2) % HudSlots::kCount;
        Inventory().AddToInventory("dart"_hash, HudSlots::kSlotNames[place]);
        Inventory().AddToInventory("noisemaker"_hash, HudSlots::kSlotNames[other]);
        ASSERT_EQ(Selected(), "noisemaker"_hash);

        stage.Send(pick.press);
        EXPECT_EQ(Selected(), "dart"_hash) << pick.name << " should pick place " << place;
        EXPECT_EQ(Picture(("radialMenu.item" + std::to_string(place) + ".borderImg").c_str()), "selected"_hash)
            << pick.name;
    }
}

TEST_F(HudItems, TheHelpOnTheKeyboardNamesTheItemKeysInTheOrderOfTheWheel)
{
    const std::wstring shown =
        WithControllerGlyphs(LocString::FromStringID("#hud_item_help").c_str(), Input::KeyboardInputController());
    std::wstring expected;
    for (const char digit : {'1', '2', '3', '4'})
    {
        Input::AppendKeyGlyph(Input::KeyIdFromVirtualKey(Platform::KeyCode(digit)), expected);
        expected += L' ';
    }
    EXPECT_EQ(shown, expected + L"pick an item");
}

} // namespace
