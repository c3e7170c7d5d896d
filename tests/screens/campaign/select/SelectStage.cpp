#include "screens/campaign/select/SelectStage.h"

#include "ui/ScreenManager.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "util/LuaObject.h"

#include <gtest/gtest.h>

SelectStage::SelectStage(FrontEndStage::Data data) : menu(data)
{
    config.emplace();
    params.playMode = PlayMode::Normal;
    screen = std::make_unique<LevelSelectScreen>(*menu.stage.host, params);
    screen->SetStartCallback([this](const char* level, const CampaignManager::sLevel*, const cHashedString* campaign,
                                    std::int32_t user, bool resume) {
        starts.push_back({level, campaign ? *campaign : cHashedString(), user, resume});
    });
    menu.EnableStorage();
}

SelectStage::~SelectStage()
{
    menu.stage.host->GetManager().DeactivateAll();
    screen.reset();
    menu.Pump();
}

void SelectStage::AddCatalogue(const char* text)
{
    LuaObject table;
    ASSERT_TRUE(table.DoString(text));
    menu.campaigns->ReadWorldsAndLevels(table, {});
    menu.campaigns->ReadCampaigns(table, {});
}

void SelectStage::Complete(const char* level)
{
    ChangeSaveData(
        [&](ProfileSaveData& saveData) { saveData.RecordLevelResult(0, cHashedString(level).value, 60000, 1500); });
}

void SelectStage::Open(cHashedString campaign)
{
    screen->Prepare(0, campaign);
    screen->SetController(-1);
    menu.stage.host->GetManager().ActivateForm(screen->GetScreenId());
    Settle();
}

void SelectStage::Settle()
{
    for (int frame = 0; frame < 60; ++frame)
        menu.stage.Update();
    menu.Pump();
    Sounds();
}

Vect2 SelectStage::FindItem(std::int32_t item) const
{
    for (float y = 0.02f; y < 1.0f; y += 0.02f)
        for (float x = 0.01f; x < 1.0f; x += 0.01f)
            if (screen->GetSelector().HitTest({x, y}) == item)
                return {x, y};
    ADD_FAILURE() << "no picture " << item << " on the strip";
    return {};
}

void SelectStage::ClickItem(std::int32_t item)
{
    const Vect2 at = FindItem(item);
    menu.stage.Pointer(Input::EventKind::PointerPress, at);
    menu.stage.Pointer(Input::EventKind::PointerRelease, at);
    menu.Pump();
}

std::wstring SelectStage::Text(const char* path) const
{
    UI::WidgetInstance& instance = Find(path);
    if (auto* label = dynamic_cast<UI::DuloLabel*>(&instance))
        return label->GetText().c_str();
    return dynamic_cast<UI::DuloButton&>(instance).GetText().c_str();
}
