#include "screens/campaign/shop/ShopStage.h"

#include "screens/frontend/ModalDialog.h"
#include "ui/DuloScreen.h"
#include "ui/ScreenManager.h"
#include "ui/widgets/Grid.h"
#include "ui/widgets/Label.h"
#include "util/LuaObject.h"

#include <gtest/gtest.h>

#include <stdexcept>

ShopStage::ShopStage(FrontEndStage::Data data) : menu(data)
{
    unlocks.emplace();
    attributes.emplace();
    menu.app.activeUser = 0;
    menu.EnableStorage();
    shop = std::make_unique<ShopScreen>(*menu.stage.host);
}

ShopStage::~ShopStage()
{
    menu.stage.host->GetManager().DeactivateAll();
    shop.reset();
    menu.Pump();
}

void ShopStage::AddUnlocks(const char* text)
{
    LuaObject table;
    ASSERT_TRUE(table.DoString(text));
    unlocks->ReadUnlocks(table, {});
}

void ShopStage::Unlock(std::initializer_list<const char*> ids)
{
    ChangeSaveData([&](ProfileSaveData& saveData) {
        for (const char* id : ids)
            saveData.unlocked.insert(cHashedString(id).value);
    });
}

void ShopStage::Own(std::initializer_list<const char*> ids)
{
    ChangeSaveData([&](ProfileSaveData& saveData) {
        for (const char* id : ids)
            saveData.purchased.insert(cHashedString(id).value);
    });
}

void ShopStage::Open()
{
    shop->levelParams = &params;
    shop->SetController(-1);
    menu.stage.host->GetManager().ActivateForm(shop->GetScreenId());
    menu.Pump();
    Sounds();
}

std::int32_t ShopStage::IndexOf(const char* id) const
{
    const auto& items = shop->GetItems(0);
    for (std::size_t n = 0; n < items.size(); ++n)
        if (items[n].unlock.id == cHashedString(id))
            return std::int32_t(n);
    ADD_FAILURE() << id << " is not in the first grid";
    return 0;
}

void ShopStage::Select(const char* id)
{
    auto& grid = static_cast<UI::DuloGrid&>(FrontEndStage::Find(*shop, "grid0"));
    grid.SetSelection(IndexOf(id), 0, false);
    menu.Pump();
}

void ShopStage::Answer(bool yes)
{
    if (!yes)
        menu.Tap(Input::KeyId::Right);
    menu.Tap(Input::KeyId::Enter);
}

void ShopStage::OpenLoadout()
{
    const Input::sInputEvent event{.kind = Input::EventKind::KeyRelease, .key = std::uint32_t(Input::KeyId::Enter)};
    static_cast<UI::DuloButton&>(FrontEndStage::Find(*shop, "doneBtn")).Click(event);
    menu.Pump();
    Answer(true);
}

std::wstring ShopStage::Text(const UI::Form& form, const char* path) const
{
    return static_cast<UI::DuloLabel&>(FrontEndStage::Find(form, path)).GetText().c_str();
}

std::wstring ShopStage::DialogHeader() const
{
    ModalDialog* dialog = menu.stage.host->GetModalDialog();
    return dialog && menu.stage.host->IsModalDialogOpen() ? Text(*dialog, "headerTxt") : std::wstring();
}

UI::WidgetInstance& ShopStage::Cell(std::int32_t index, const char* child) const
{
    auto& grid = static_cast<UI::DuloGrid&>(FrontEndStage::Find(*shop, "grid0"));
    UI::WidgetInstance* cell = grid.GetItems().at(std::size_t(index)).get();
    UI::WidgetList* container = nullptr;
    UI::WidgetInstance* found =
        cell->GetChildren() ? UI::FindWidgetByPath(child, *cell->GetChildren(), container) : nullptr;
    if (!found)
        throw std::runtime_error(std::string("no cell widget ") + child);
    return *found;
}

std::wstring Localised(const char* name)
{
    return LocString::FromStringID(name).c_str();
}
