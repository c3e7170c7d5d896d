#include "sim/core/AttributesManager.h"
#include "sim/core/Context.h"
#include "sim/core/LevelDataManager.h"
#include "sim/perception/SoundMesh.h"
#include "sim/perception/StaticLightRecord.h"
#include "sim/physics/Geo.h"
#include "sim/scripting/Checkpoint.h"
#include "sim/stategraph/StateGraphManager.h"
#include "support/Corruption.h"
#include "support/Printers.h"
#include "support/TestLevel.h"
#include "util/FileSystem.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace
{

TEST(LevelData, HoldsWhatTheSourceDeclares)
{
    TestLevelFiles files(R"(
        level{ max = { 1000, 650 } }
        solid{ rect = { 0, 0, 1000, 100 }, top_tags = "grass" }
        light_occluder{ rect = { 0, 300, 50, 50 } }
        shimmy{ from = { 500, 400 }, to = { 200, 450 }, tags = "zipline" }
        shimmy{ from = { 700, 400 }, to = { 700, 100 } }
        swing_point{ at = { 300, 600 }, on_wall = true }
        static_light{ name = "lamp", rect = { 600, 0, 100, 300 } }
        point_group{ { 1, 2 }, { 3, 4 } }
        checkpoint{ Name = "gate", SpawnLocation = { 900, 120 } })");
    const Sim::LevelData* level = files.Load();
    ASSERT_TRUE(level);
    EXPECT_EQ(files.Log().Text(), "");

    EXPECT_EQ(level->GetWorldSize(), (Vect2{1024, 704}));
    EXPECT_EQ(level->staticGeo->GetName(), "test_static");
    EXPECT_TRUE(level->staticGeo->IsPointInside({500, 50}));
    EXPECT_TRUE(level->staticGeo->GetEdges().at(0).tags.Contains("grass"_hash));
    EXPECT_FALSE(level->occlusionGeo);
    EXPECT_EQ(level->lightOcclusionGeo->GetEdges().size(), 4u);
    EXPECT_TRUE(level->soundMesh->FindNode({500, 150}));
    EXPECT_EQ(level->shimmyNodes.at(0).start, (Vect2{200, 450}));
    EXPECT_EQ(level->shimmyNodes.at(1).start, (Vect2{700, 100}));
    EXPECT_TRUE(level->swingPoints.at(0).onWall);
    EXPECT_EQ(level->staticLights.at(0).bounds, (AABB{{600, 100}, {700, 300}}));
    EXPECT_EQ(level->pointGroups.at(0).at(1), (Vect2{3, 4}));
    EXPECT_TRUE(level->checkpoints->FindCheckpoint("gate"));
}

TEST(LevelData, KeepsASegmentOutsideTheBoundsAndSaysSo)
{
    TestLevelFiles files("level{ max = { 100, 100 } }  edges{ { 0, 0 }, { 150, 0 } }");
    EXPECT_EQ(files.Load()->staticGeo->GetEdges().size(), 1u);
    EXPECT_EQ(files.Log().Count("Static collision segment at (0.00, 0.00)->(150.00, 0.00) is outside level bounds!"),
              1);
}

TEST(LevelData, SubstitutesTheWorldOfANumberedLevel)
{
    EXPECT_EQ(Sim::LevelData("3_2").Substitute("guard%WORLD%/%WORLD%%X%"), "guard_w3/_w3%X%");
    EXPECT_EQ(Sim::LevelData("1_4").Substitute("guard%WORLD%"), "guard");
    EXPECT_EQ(Sim::LevelData("7_harbour").Substitute("guard%WORLD%"), "guard");
}

TEST(LevelData, RunsANamedListOnlyWhenAsked)
{
    TestLevel level(R"(action_map{ name = "drop", actions = { { Type = "spawngameobject", name = "crate" } } })");
    level.Data().RunActionMap("other"_hash, Sim::Context::Of(level.Simulation()));
    EXPECT_FALSE(level.FindItem("crate"));
    level.Data().RunActionMap("drop"_hash, Sim::Context::Of(level.Simulation()));
    EXPECT_TRUE(level.FindItem("crate"));
}

TEST(LevelData, ABadFileIsNamedAndLeavesNothingLoaded)
{
    const std::tuple<const char*, const char*> cases[] = {
        {"levels/test/level.slev", nullptr},
        {"levels/test/level.slev", "SLEV"},
        {"levels/test/level.smsh", nullptr},
        {"levels/test/level.mmsh", "junk and more junk"},
        {"levels/test/script.lua", nullptr},
        {"levels/test/script.lua", "Actions = {"},
        {"levels/test/script.lua", "Actions = { { Type = 'spawngameobject', name = 'crate' }, { Type = 'x' } }"},
        {"levels/test/script.lua", "Checkpoints = { Initial = { Actions = { { Type = 'x' } } } }"},
        {"attributes/ball.lua", nullptr},
        {"attributes/ball.lua", "error('no')"},
    };
    for (const auto& [path, text] : cases)
    {
        SCOPED_TRACE(std::string(path) + ": " + (text ? text : "missing"));
        TestLevelFiles files(R"(item_type{ name = "ball" }
                                item{ type = "crate", at = { 0, 0 } }  item{ type = "ball", at = { 0, 0 } })");
        const std::string hostPath = files.Files().Write(path, text ? text : "");
        if (!text)
            std::filesystem::remove(hostPath);

        EXPECT_FALSE(files.Load());
        // For an item type, the resource manager repeats the name after the interpreter has given the reason, and the
        // level's failure repeats both; of a missing one, it names the type instead, as a designer wrote it.
        const int mentions = !std::string_view(path).starts_with("attributes") ? 1 : text ? 3 : 2;
        EXPECT_EQ(files.Log().Count(path), mentions) << files.Log().Text();
        EXPECT_EQ(Sim::cLevelDataManager::Instance().LoadedCount(), 0u);
        EXPECT_EQ(Sim::cAttributesManager::Instance().LoadedCount(), 0u);
        EXPECT_EQ(StateGraph::cStateGraphManager::Instance().LoadedCount(), 0u);
    }
}

TEST(LevelData, ABrokenItemTypeIsTriedAndReportedOnceALoad)
{
    TestLevelFiles files(R"~(file{ path = "attributes/ball.lua", text = "error('no')" }
                            item{ type = "ball", at = { 0, 0 } }  item{ type = "ball", at = { 9, 0 } }
                            actions{ { Type = "spawngameobject", name = "ball" } })~");
    EXPECT_FALSE(files.Load());
    // The interpreter gives the reason, then the resource manager names the file, and the level's failure both.
    EXPECT_EQ(files.Log().Count("attributes/ball.lua"), 3) << files.Log().Text();
    EXPECT_FALSE(files.Load());
    EXPECT_EQ(files.Log().Count("attributes/ball.lua"), 6) << "the next load tries again";
}

TEST(LevelData, BuildsGeometryFromAnyFileThatItAccepts)
{
    TestLevelFiles files(R"(level{ max = { 200, 200 } }
                            solid{ rect = { 0, 0, 200, 50 } }  edges{ { 20, 0 }, { 90, 150 }, { 150, 0 } })");
    const Util::FileData good = Util::LoadFile("levels/test/level.slev");
    const auto load = [&](std::span<const std::uint8_t> bytes) {
        files.Files().Write("levels/test/level.slev", bytes);
        std::string failure;
        return Sim::LevelData("test").Load(failure);
    };
    ExpectSurvivesCorruption(good.Bytes(), load, {.mutations = 300});
}

} // namespace
