#include "screens/frontend/map/MapStage.h"

#include "input/KeyIds.h"
#include "screens/frontend/FrontEndStage.h"
#include "sim/core/GameItem.h"
#include "sim/core/LevelData.h"
#include "sim/core/LevelMap.h"
#include "sim/core/Simulation.h"
#include "sim/scripting/ObjectiveManager.h"
#include "support/LogCapture.h"
#include "ui/DuloScreen.h"
#include "ui/widgets/Label.h"

#include "util/Utf8.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using Input::EventKind;
using Input::KeyId;

constexpr KeyId kTab{62}; ///< The map control's key.

/// One foundry for every test here: booting and loading it takes long.
class MapDialogTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { stage = new MapStage; }
    static void TearDownTestSuite() { delete std::exchange(stage, nullptr); }

    void SetUp() override
    {
        stage->ExploreLeftHalf();
        stage->OpenMap();
        PresentTheNewObjectives();
        stage->TakeSounds();
    }

    /// The popup row presents each objective that is new to the list in turn; then all of them are listed, faded in.
    static void PresentTheNewObjectives()
    {
        for (int frame = 0; frame < 60 * 20 && FindInstance("objNew").IsVisible(); ++frame)
            stage->Update();
        for (int frame = 0; frame < 30; ++frame)
            stage->Update();
    }
    void TearDown() override
    {
        stage->host->GetManager().DeactivateForm(stage->map->GetScreenId());
        stage->Update();
    }

    static MapDialog& Map() { return *stage->map; }
    static Vect2 Centre() { return Map().GetRenderer().GetViewCentre(); }
    static Vect2 LevelSize() { return Map().GetRenderer().GetLevelSize(); }
    static UI::WidgetInstance& FindInstance(const char* path)
    {
        auto& screen = dynamic_cast<UI::DuloScreen&>(*Map().GetScreen());
        UI::WidgetList* container = nullptr;
        return *UI::FindWidgetByPath(path, screen.GetRoots(), container);
    }

    static MapStage* stage;
};

MapStage* MapDialogTest::stage = nullptr;

Input::sControllerState Stick(float x, float y)
{
    Input::sControllerState state;
    state.axes[Input::kLeftX] = x;
    state.axes[Input::kLeftY] = y;
    return state;
}

Input::sControllerState PointerAt(Vect2 at, bool held)
{
    Input::sControllerState state;
    state.SetPointer(int(at.x * 1280.0f), int((1.0f - at.y) * 720.0f));
    if (held)
        state.SetFlag(Input::PointerFlag::ButtonA);
    return state;
}

TEST_F(MapDialogTest, OpensOverThePausedHiddenGameAtThePlayerWithTheCataloguesName)
{
    EXPECT_TRUE(stage->game.Game().IsPaused());
    EXPECT_FALSE(stage->gameScreen->IsVisible());
    const Vect2 player = stage->game.Simulation().GetPlayerItem(0)->GetPosition();
    EXPECT_NEAR(Centre().x, player.x, 0.01f);
    EXPECT_NEAR(Centre().y, player.y, 0.01f);
    EXPECT_EQ(Map().GetRenderer().GetZoom(), Map().GetZoomLower()) << "as far out as it goes";
    const auto& title = static_cast<UI::DuloLabel&>(FindInstance("levelTxt"));
    EXPECT_STREQ(title.GetText().c_str(), L"The Foundry");
    EXPECT_EQ(MismatchFromReference(stage->Draw(), "screens/frontend/map", "map_foundry"), "");
}

/// A map dialog of its own, made as the level starts, whose list has seen none of the foundry's objectives.
TEST_F(MapDialogTest, EachNewObjectivePopsUpAndFadesBeforeItIsListed)
{
    stage->host->GetManager().DeactivateForm(stage->map->GetScreenId());
    stage->Update();
    const LogCapture log;
    stage->map.emplace(*stage->host, *stage->gameScreen);
    EXPECT_EQ(log.Count("bind failed"), 0) << log.Text();
    stage->OpenMap();
    EXPECT_EQ(stage->TakeSounds(), std::vector<std::string>{"tovak/GUI/objective_new"});

    const auto popup = [] {
        return std::wstring(static_cast<UI::DuloLabel&>(FindInstance("objNew.labelTxt")).GetText().c_str());
    };
    const auto popupAlpha = [] { return FindInstance("objNew").GetColour().a; };
    const auto listed = [](const char* row) { return FindInstance(row).IsVisible(); };
    ASSERT_TRUE(FindInstance("objNew").IsVisible());
    const std::wstring first = popup();
    EXPECT_LT(popupAlpha(), 64) << "it fades in";
    EXPECT_FALSE(listed("obj0"));
    for (int frame = 0; frame < 60; ++frame)
        stage->Update();
    EXPECT_EQ(popupAlpha(), 255);
    EXPECT_FALSE(listed("obj0"));
    // Its last quarter of a second fades it out.
    for (int frame = 0; frame < 3 * 60 + 50; ++frame)
        stage->Update();
    EXPECT_LT(popupAlpha(), 192);
    EXPECT_FALSE(listed("obj0"));
    for (int frame = 0; frame < 20; ++frame)
        stage->Update();
    ASSERT_TRUE(listed("obj0"));
    EXPECT_STREQ(static_cast<UI::DuloLabel&>(FindInstance("obj0.labelTxt")).GetText().c_str(), first.c_str());
    EXPECT_NE(popup(), first) << "the next takes its turn";
    EXPECT_EQ(stage->TakeSounds(), std::vector<std::string>{"tovak/GUI/objective_new"});
    PresentTheNewObjectives();
    EXPECT_FALSE(FindInstance("objNew").IsVisible());
    EXPECT_TRUE(listed("obj1"));
    EXPECT_EQ(FindInstance("obj1").GetColour().a, 255);
}

TEST_F(MapDialogTest, ALevelThatNoCatalogueNamesShowsItsFileName)
{
    auto& params = const_cast<sLevelStartParams&>(stage->game.Game().GetStartParams());
    const cHashedString id = std::exchange(params.levelId, "not_in_any_campaign"_hash);
    stage->host->GetManager().DeactivateForm(stage->map->GetScreenId());
    stage->Update();
    stage->OpenMap();
    params.levelId = id;
    const auto& title = static_cast<UI::DuloLabel&>(FindInstance("levelTxt"));
    EXPECT_EQ(title.GetText().c_str(), Util::Widen(params.levelName));
    EXPECT_FALSE(params.levelName.empty());
}

TEST_F(MapDialogTest, TheExploredEdgeFadesIntoTheCoverWithSplatsBeyond)
{
    // The stick pans a screen's width a second: the view is panned to the explored half's right-hand edge.
    const float edge = LevelSize().x / 2.0f;
    Map().UpdateView((edge - Centre().x) * Map().GetRenderer().GetZoom(), Stick(1.0f, 0.0f));
    EXPECT_NEAR(Centre().x, edge, 50.0f);
    EXPECT_FALSE(Map().GetRenderer().GetSplats().empty());
    EXPECT_EQ(MismatchFromReference(stage->Draw(), "screens/frontend/map", "map_foundry_edge"), "");
}

TEST_F(MapDialogTest, ClosingResumesTheGameAndShowsItsScreen)
{
    const struct
    {
        KeyId key;
        const char* sound;
    } closers[] = {{KeyId::Escape, "tovak/GUI/buttonclick"}, {kTab, "tovak/GUI/buttonclick_back"}};
    for (const auto& closer : closers)
    {
        stage->OpenMap();
        stage->TakeSounds();
        stage->Key(EventKind::KeyPress, closer.key);
        EXPECT_TRUE(Map().IsScreenActive()) << "only the release closes";
        stage->Key(EventKind::KeyRelease, closer.key);
        stage->Update();
        EXPECT_FALSE(Map().IsScreenActive());
        EXPECT_EQ(stage->TakeSounds(), std::vector<std::string>{closer.sound});
        EXPECT_FALSE(stage->game.Game().IsPaused());
        EXPECT_TRUE(stage->gameScreen->IsVisible());
        EXPECT_EQ(Map().GetUser(), -1);
    }
}

TEST_F(MapDialogTest, TheViewCentreNeverLeavesTheLevel)
{
    const Vect2 corners[] = {{1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
    for (const Vect2 direction : corners)
    {
        for (int frame = 0; frame < 30; ++frame)
            Map().UpdateView(1.0f, Stick(direction.x, direction.y));
        EXPECT_EQ(Centre().x, direction.x > 0 ? LevelSize().x : 0.0f);
        EXPECT_EQ(Centre().y, direction.y > 0 ? LevelSize().y : 0.0f);
    }
}

TEST_F(MapDialogTest, ASmallStickDeflectionDoesNotPan)
{
    const struct
    {
        Input::sControllerState controller;
        bool pans;
    } cases[] = {
        {Stick(0.29f, -0.29f), false},
        {Stick(0.3f, 0.0f), true},
        {Stick(0.0f, -0.31f), true},
    };
    for (const auto& c : cases)
    {
        const Vect2 before = Centre();
        Map().UpdateView(0.1f, c.controller);
        EXPECT_EQ(Centre() != before, c.pans) << c.controller.axes[0] << " " << c.controller.axes[1];
    }
    Input::sControllerState withPointer = Stick(0.5f, 0.5f);
    withPointer.SetPointer(10, 10);
    const Vect2 before = Centre();
    Map().UpdateView(0.1f, withPointer);
    EXPECT_EQ(Centre(), before) << "the pointer halves the stick";
}

TEST_F(MapDialogTest, OnlyAPressInTheMapDragsAndOnlyWhileAButtonIsHeld)
{
    stage->Pointer(EventKind::PointerPress, {0.05f, 0.5f});
    Map().UpdateView(0.0f, PointerAt({0.05f, 0.5f}, true));
    Map().UpdateView(0.0f, PointerAt({0.3f, 0.3f}, true));
    EXPECT_FALSE(Map().IsDragging());
    const Vect2 start = Centre();

    stage->Pointer(EventKind::PointerPress, {0.5f, 0.5f});
    Map().UpdateView(0.0f, PointerAt({0.5f, 0.5f}, true));
    EXPECT_TRUE(Map().IsDragging());
    Map().UpdateView(0.0f, PointerAt({0.4f, 0.5f}, true));
    const float zoom = Map().GetRenderer().GetZoom();
    EXPECT_NEAR(Centre().x, start.x + 0.1f / zoom, 2.0f) << "the map follows the pointer";
    Map().UpdateView(0.0f, PointerAt({0.3f, 0.5f}, false));
    EXPECT_FALSE(Map().IsDragging());
    EXPECT_NEAR(Centre().x, start.x + 0.1f / zoom, 2.0f);
}

TEST_F(MapDialogTest, ZoomKeysZoomWhileHeldWithinTheBounds)
{
    const float opening = Map().GetRenderer().GetZoom();
    stage->Key(EventKind::KeyPress, KeyId::PageUp);
    Map().UpdateView(1.0f, {});
    const float zoomedIn = Map().GetRenderer().GetZoom();
    EXPECT_NEAR(zoomedIn, std::min(opening + MapDialog::kZoomSpeed, Map().GetZoomUpper()), 1e-9f);
    stage->Key(EventKind::KeyRelease, KeyId::PageUp);
    Map().UpdateView(1.0f, {});
    EXPECT_EQ(Map().GetRenderer().GetZoom(), zoomedIn) << "releasing stops";
    stage->Key(EventKind::KeyPress, KeyId::PageDown);
    for (int second = 0; second < 100; ++second)
        Map().UpdateView(1.0f, {});
    EXPECT_EQ(Map().GetRenderer().GetZoom(), Map().GetZoomLower());
    stage->Key(EventKind::KeyRelease, KeyId::PageDown);
    const float fit = 1.0f / (LevelSize().y * Map().GetRenderer().GetAspect());
    EXPECT_GE(Map().GetZoomLower(), fit) << "the whole height never shows smaller than the screen";
}

/// Held as a player holds it, over frames that the host draws: zoomed in first, the view widens back to the bound, and
/// where it reaches past the level's frame the map's area shows the frame's wood, not what lies below the dialog.
TEST_F(MapDialogTest, PageDownHeldZoomsOutToTheBoundAndTheWoodFillsTheMapBeyondTheFrame)
{
    stage->Key(EventKind::KeyPress, KeyId::PageUp);
    for (int frame = 0; frame < 4; ++frame)
        stage->Draw(0.5f);
    stage->Key(EventKind::KeyRelease, KeyId::PageUp);
    const float zoomedIn = Map().GetRenderer().GetZoom();
    ASSERT_GT(zoomedIn, Map().GetZoomLower());
    stage->Key(EventKind::KeyPress, KeyId::PageDown);
    stage->Draw(0.5f);
    EXPECT_LT(Map().GetRenderer().GetZoom(), zoomedIn);
    for (int frame = 0; frame < 8; ++frame)
        stage->Draw(0.5f);
    stage->Key(EventKind::KeyRelease, KeyId::PageDown);
    EXPECT_EQ(Map().GetRenderer().GetZoom(), Map().GetZoomLower());

    const Picture picture = stage->Draw();
    const Colour32 wood{42, 31, 20, 255};
    EXPECT_EQ(picture.Mismatch(330, 360, wood), "") << "left of the level's frame, inside the map's area";
    EXPECT_EQ(picture.Mismatch(300, 360, {0, 0, 0, 255}), "") << "outside the map's area";
    EXPECT_EQ(picture.Mismatch(800, 143, {0, 0, 0, 255}), "") << "the level stays inside the map's area";
    EXPECT_NE(picture.At(800, 144), (Colour32{0, 0, 0, 255})) << "the area's top row";
    EXPECT_EQ(MismatchFromReference(picture, "screens/frontend/map", "map_foundry"), "") << "the view it opened with";
}

/// A level whose map file has nothing in it: the frame alone, at a zoom that stays finite.
TEST_F(MapDialogTest, AnEmptyLevelMapShowsItsFrameOnly)
{
    stage->host->GetManager().DeactivateForm(stage->map->GetScreenId());
    stage->Update();
    auto& data = const_cast<Sim::LevelData&>(stage->game.Simulation().GetLevelData());
    std::unique_ptr<Sim::LevelMap> empty = std::make_unique<Sim::LevelMap>();
    std::swap(data.map, empty);
    stage->OpenMap();
    const Picture picture = stage->Draw();
    std::swap(data.map, empty);

    const float zoom = Map().GetRenderer().GetZoom();
    EXPECT_TRUE(std::isfinite(zoom));
    EXPECT_TRUE(zoom >= Map().GetZoomLower() && zoom <= Map().GetZoomUpper() && Map().GetZoomLower() > 0.0f);
    for (const float value : Map().GetRenderer().GetWorldToScreen().m)
        EXPECT_TRUE(std::isfinite(value));
    EXPECT_EQ(MismatchFromReference(picture, "screens/frontend/map", "map_empty_level"), "");
}

/// At the counting house's start, after a won run that earned its seal: the seal is listed struck through, as far
/// as its words go.
TEST(CountingHouseMap, ASealEarnedBeforeIsStruckThroughItsWords)
{
    MapStage stage("countinghouse");
    ASSERT_TRUE(stage.game.Simulation().GetObjectiveManager()->FinishObjective("mercy"_hash, true));
    stage.OpenMap();
    for (int frame = 0; frame < 60 * 20 && FrontEndStage::Find(*stage.map, "objNew").IsVisible(); ++frame)
        stage.Update();
    for (int frame = 0; frame < 30; ++frame)
        stage.Update();
    EXPECT_EQ(MismatchFromReference(stage.Draw(), "screens/frontend/map", "map_countinghouse"), "");
}

} // namespace
