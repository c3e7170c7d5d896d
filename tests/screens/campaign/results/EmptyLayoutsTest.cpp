#include "platform/window/Gamepads.h"
#include "profile/UnlocksManager.h"
#include "screens/campaign/LevelSelectScreen.h"
#include "screens/campaign/LoadoutScreen.h"
#include "screens/campaign/ShopScreen.h"
#include "screens/campaign/results/ResultsStage.h"
#include "screens/campaign/select/UnboundObjectivesList.h"
#include "sim/core/AttributesManager.h"
#include "ui/toolkit/UITestSupport.h"

#include <gtest/gtest.h>

namespace
{

using Input::EventKind;
using Input::KeyId;
using Platform::PadKey;

/// Every key, pad button and pointer move that the campaign's screens answer, each pressed and released; the
/// keyboard's Escape, which closes most of them, comes last.
void DriveEveryWay(FrontEndStage& stage)
{
    for (const Vect2 at : {Vect2{0.5f, 0.5f}, Vect2{0.1f, 0.1f}})
    {
        stage.Pointer(EventKind::PointerMove, at);
        stage.Pointer(EventKind::PointerPress, at);
        stage.Pointer(EventKind::PointerRelease, at);
        stage.Update();
    }
    for (const PadKey key : {PadKey::A, PadKey::B, PadKey::X, PadKey::Y, PadKey::DpadUp, PadKey::StickUp,
                             PadKey::DpadDown, PadKey::LeftTrigger, PadKey::RightTrigger})
    {
        stage.TapPad(key);
        stage.Update();
    }
    for (const KeyId key : {KeyId::Enter, KeyId::Down, KeyId::Up, KeyId::Left, KeyId::Right, KeyId::Escape})
    {
        stage.TapKey(key);
        stage.Update();
    }
    stage.Draw();
}

/// With no element in any layout, the level select, the shop, the loadout, the results and the objectives list run
/// every path that input and time reach, and touch nothing that is not there.
TEST(CampaignScreensWithoutElements, TakeEveryInputAndCountUpQuietly)
{
    ResultsStage stage(FrontEndStage::Data::None);
    FrontEndStage& front = stage.menu.stage;
    for (const char* layout : {"levelselectscreen.dulo", "shop.dulo", "loadout.dulo", "campaignpostgamescreen.dulo",
                               "modaldialog.dulo", "creditsscreen.dulo", "leaderboardsscreen.dulo"})
        InstallLayout(front.files, layout, "");
    UnlocksManager unlocks;
    Sim::cAttributesManager attributes;
    sLevelStartParams params = ResultsStage::Params();

    LevelSelectScreen select(*front.host, params);
    select.Prepare(0, "trial"_hash);
    stage.menu.Open(select);
    ASSERT_TRUE(select.IsScreenActive());
    DriveEveryWay(front);
    front.host->GetManager().DeactivateAll();

    ShopScreen shop(*front.host);
    shop.levelParams = &params;
    stage.menu.Open(shop);
    DriveEveryWay(front);
    LoadoutScreen& loadout = shop.GetLoadout();
    loadout.levelParams = &params;
    stage.menu.Open(loadout);
    DriveEveryWay(front);
    loadout.OnConfirmed(1);
    shop.Close();
    front.host->GetManager().DeactivateAll();
    front.Update();

    sLevelEndRecord record = ResultsStage::Record(2450);
    record.enemies.assign(3, {"goons/guard.tex", 2});
    stage.Make(params, record);
    stage.Open();
    ASSERT_TRUE(stage.screen->IsScreenActive());
    for (int frame = 0; frame < 60 * 12; ++frame)
        front.Update();
    EXPECT_EQ(stage.screen->GetStage(), 10u) << "the count-up ends though nothing shows it";
    DriveEveryWay(front);

    ExpectAnObjectivesListWithNoRows(*stage.screen);
}

} // namespace
