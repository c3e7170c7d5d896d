#include "BenchSupport.h"

#include "input/InputEvent.h"
#include "input/KeyIds.h"
#include "profile/UnlocksManager.h"
#include "screens/campaign/ShopScreen.h"
#include "ui/DuloScreen.h"
#include "ui/ScreenManager.h"
#include "ui/widgets/Grid.h"
#include "util/LuaObject.h"
#include "util/Message.h"

#include <optional>
#include <string>

namespace
{

constexpr int kCellsPerGrid = 24;
constexpr const char* kCategories[] = {"gadgets", "upgrades", "costumes"};

/// The shop over the game's data, with 24 priced items in each of its three grids and honour for all of them.
struct sShopStage : sScreenStage<UnlocksManager>
{
    sShopStage()
    {
        StartupOptions().platformServices = false;
        app.activeUser = 0;
        app.bus.AddListener([this](const sMessage& message) { host.OnMessage(message); });
        host.MakeGlobalScreens();
        profiles.EnableStorage(0);
        for (int round = 0; round < 20; ++round)
            Pump();
        AddUnlocks();
        shop.emplace(host);
        ResetProgress();
        shop->SetController(-1);
        host.GetManager().ActivateForm(shop->GetScreenId());
        Pump();
        SelectFirstOwnItem();
    }

    /// The game's own gadgets come first in the grid, and every player owns some of them from the start.
    void SelectFirstOwnItem()
    {
        const auto& items = shop->GetItems(0);
        const auto own = std::ranges::find(items, "b_gadgets0"_hash, [](const auto& item) { return item.unlock.id; });
        UI::WidgetList* container = nullptr;
        auto* grid = dynamic_cast<UI::DuloGrid*>(
            UI::FindWidgetByPath("grid0", dynamic_cast<UI::DuloScreen&>(*shop->GetScreen()).GetRoots(), container));
        if (grid && own != items.end())
            grid->SetSelection(std::int32_t(own - items.begin()), 0, false);
    }

    ~sShopStage()
    {
        host.GetManager().DeactivateAll();
        StartupOptions().platformServices = true;
    }

    void AddUnlocks()
    {
        std::string text = "Unlocks = {\n";
        for (const char* category : kCategories)
            for (int n = 0; n < kCellsPerGrid; ++n)
                text += "{ id = \"b_" + std::string(category) + std::to_string(n) + "\", category = \"" + category +
                        "\", cost = 1, loadout = false },\n";
        LuaObject table;
        table.DoString((text + "}").c_str());
        Get<UnlocksManager>().ReadUnlocks(table, {});
    }

    void ResetProgress()
    {
        ProfileSaveData saveData;
        profiles.GetSaveData(saveData);
        saveData.honour = 1000000;
        saveData.purchased.clear();
        for (const auto& unlock : Get<UnlocksManager>().GetUnlocks())
            saveData.unlocked.insert(unlock.id.value);
        profiles.SetSaveData(0, saveData, false);
    }

    void Pump()
    {
        app.bus.Dispatch();
        host.Update(1.0f / 60.0f);
    }

    void Key(Input::EventKind kind, Input::KeyId key)
    {
        sMessage message(MessageType::InputEvent);
        message.SetPayload(Input::sInputEvent{.kind = kind, .slot = Input::kKeyboardSlot, .key = std::uint32_t(key)});
        host.OnMessage(message);
    }

    std::optional<ShopScreen> shop;
};

/// Yes on the purchase question: the item is bought, the progress stored and the three grids built again.
void ConfirmedPurchase(benchmark::State& state)
{
    sShopStage stage;
    for (auto _ : state)
    {
        state.PauseTiming();
        stage.ResetProgress();
        stage.app.bus.Post(sMessage(MessageType::ContentAdded, 0, 0)); // The grids show the reset.
        stage.Pump();
        stage.Key(Input::EventKind::KeyPress, Input::KeyId::Enter);
        stage.Key(Input::EventKind::KeyRelease, Input::KeyId::Enter); // Asks about the selected item.
        stage.Pump();
        stage.Key(Input::EventKind::KeyPress, Input::KeyId::Enter);
        state.ResumeTiming();
        stage.Key(Input::EventKind::KeyRelease, Input::KeyId::Enter); // Yes.
        stage.Pump();
    }
    ProfileSaveData saveData;
    stage.profiles.GetSaveData(saveData);
    state.counters["bought"] = double(saveData.purchased.size());
    state.counters["cells"] =
        double(stage.shop->GetItems(0).size() + stage.shop->GetItems(1).size() + stage.shop->GetItems(2).size());
}

} // namespace

BENCHMARK(ConfirmedPurchase)->Name("campaign/purchase")->Unit(benchmark::kMillisecond);
