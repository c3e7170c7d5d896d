#include "sim/output/CameraSettings.h"
#include "support/Folders.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "util/FileSystem.h"
#include "util/LuaObject.h"

#include <gtest/gtest.h>

namespace
{

class CameraFiles : public testing::Test
{
protected:
    void LoadLevelFile(const std::string& text)
    {
        files.Write("levels/dock/cameras.lua", text);
        std::string failure;
        EXPECT_TRUE(settings.Load("dock", failure)) << failure;
    }

    TestFiles files;
    LogCapture log;
    CameraSettings settings;
};

float EaseAt(float time, const std::string& keys)
{
    sCameraEase ease;
    ReadEase(LuaObject::Evaluate("{ " + keys + " }"), ease);
    return EvaluateEase(time, ease);
}

TEST(CameraEase, EachKindHasItsShapeAndRunsFromZeroToOne)
{
    const float atQuarters[][2] = {{0.25f, 0.75f},     {0.0625f, 0.5625f}, {0.5f, 0.866f},     {0.4375f, 0.9375f},
                                   {0.125f, 0.875f},   {0.134f, 0.5f},     {0.1464f, 0.8536f}, {0.0156f, 0.4219f},
                                   {0.5781f, 0.9844f}, {0.0625f, 0.9375f}, {0.3827f, 0.9239f}, {0.0761f, 0.6173f},
                                   {0.1464f, 0.8536f}, {0.25f, 0.75f},     {0.25f, 0.75f}};
    for (std::size_t kind = 0; kind < std::size(atQuarters); ++kind)
    {
        const std::string keys = "ease_duration = 4, ease_blend = " + std::to_string(kind);
        SCOPED_TRACE(keys);
        EXPECT_NEAR(EaseAt(-1, keys), 0.0f, 1e-6f);
        EXPECT_NEAR(EaseAt(1, keys), atQuarters[kind][0], 1e-4f);
        EXPECT_NEAR(EaseAt(3, keys), atQuarters[kind][1], 1e-4f);
        EXPECT_NEAR(EaseAt(9, keys), 1.0f, 1e-6f);
    }
    EXPECT_EQ(EaseAt(0, "ease_duration = 0"), 1.0f);
    EXPECT_EQ(EaseAt(0.5f, "ease_blend = 13, piecewise = { { time = 0, val = 0 }, { time = 1, val = 3 } }"), 1.5f);
}

TEST_F(CameraFiles, ALevelBuildsOnTheDefaultFileButCannotRedefineItsCameras)
{
    files.Write("defaultcamera.lua", R"(
        PanRadius, PanSpeed = 50, 70
        predefined_ease = { { name = "slow", ease_duration = 3 } }
        Cameras = { { Type = "FollowCameraDefinition", Parameters = { id = 1 } } })");
    LoadLevelFile(R"(
        PanRadius = PanRadius + 10
        Cameras = {
            { Type = "PositionalCameraDefinition", Parameters = { id = 1 } },
            { Type = "positionalcameradefinition", Parameters = { id = "7", ease_predefined = "Slow", ease_duration = 9 } },
            { Type = "BossCameraDefinition", Parameters = { id = "duel", ease_predefined = "none", ease_duration = 9 } },
            { Type = "Periscope", Parameters = { id = 8 } } })");

    ASSERT_TRUE(settings.FindCamera(1) && settings.FindCamera(7) && settings.FindCamera("duel"_hash.value));
    EXPECT_TRUE(std::holds_alternative<FollowCameraDefinition>(settings.FindCamera(1)->definition));
    EXPECT_EQ(settings.FindCamera(1)->parameters.panRadius, 50.0f);
    EXPECT_EQ(settings.FindCamera(7)->parameters.panRadius, 60.0f);
    EXPECT_EQ(settings.FindCamera(7)->parameters.ease.duration, 3.0f);
    EXPECT_EQ(settings.FindCamera("duel"_hash.value)->parameters.ease.duration, 9.0f);
    EXPECT_FALSE(settings.FindCamera(8));
    EXPECT_EQ(settings.panSpeed, 70.0f);
    EXPECT_EQ(settings.snapDistance, 20.0f);
    EXPECT_EQ(log.Text(), "");
}

TEST_F(CameraFiles, TenNamedEasesAreKeptAndAMissingFileIsSilent)
{
    LoadLevelFile("predefined_ease = { {} } for i = 1, 11 do table.insert(predefined_ease, { name = 'e' .. i }) end");
    EXPECT_TRUE(settings.FindPredefinedEase("e10"));
    EXPECT_FALSE(settings.FindPredefinedEase("e11"));
    EXPECT_EQ(log.Text(), "");
}

TEST_F(CameraFiles, ARailWithABadIndexIsDroppedWithOneLineThatNamesItsLineAndTheIndex)
{
    const std::pair<const char*, const char*> kRails[] = {
        {"node0 = {}, edge0 = { node1 = 0 }", "edge0 gives no node2, the number of a node that it joins"},
        {"node0 = {}, edge0 = { node1 = 0, node2 = 1 }", "edge0 has node2 = 1, but the rail has node0 only"},
        // The nodes end at the first gap.
        {"node0 = {}, node2 = {}, edge0 = { node1 = 0, node2 = 2 }",
         "edge0 has node2 = 2, but the rail has node0 only"},
        {"node0 = { adjacentEdges = { -1 } }, edge0 = { node1 = 0, node2 = 0 }",
         "node0 lists edge -1 among its adjacentEdges, but the rail has edge0 only"},
        {"node0 = { adjacentEdges = { 0 } }", "node0 lists edge 0 among its adjacentEdges, but the rail has no edge"},
        {"node0 = {}, node1 = {},\n edge0 = { node1 = 0, node2 = 1 },\n edge1 = { node1 = 1, node2 = 2.5 }",
         "edge1 has node2 = 2.5, but the rail has node0 to node1 only"},
    };
    for (const auto& [rail, reason] : kRails)
    {
        log.Clear();
        LoadLevelFile("Cameras = {\n{ Type = 'RailCameraDefinition', Parameters = { id = 'lane' },\n " +
                      std::string(rail) + " } }");
        EXPECT_FALSE(settings.FindCamera("lane"_hash.value)) << rail;
        EXPECT_TRUE(settings.IsLeftOut("lane"_hash.value)) << rail;
        const std::string line = std::string(rail).find("edge1") != std::string::npos ? "5" : "3";
        const std::string expected =
            "levels/dock/cameras.lua:" + line + ": rail camera \"lane\" is left out: " + reason;
        EXPECT_EQ(settings.mistakes, std::vector<std::string>{expected}) << rail;
        EXPECT_EQ(log.lines.size(), 1u) << rail;
    }
}

// Both rails give an edge0: the line is that of the broken rail's own, which a number may name.
TEST_F(CameraFiles, ABrokenRailIsNamedAtItsOwnLineBesideAnotherWithTheSameKeys)
{
    LoadLevelFile("Cameras = {\n"
                  "  { Type = 'RailCameraDefinition', Parameters = { id = 'lane' }, node0 = {}, node1 = {},\n"
                  "    edge0 = { node1 = 0, node2 = 1 } },\n"
                  "  { Type = 'RailCameraDefinition', Parameters = { id = 12 }, node0 = {}, node1 = {},\n"
                  "    edge0 = { node1 = 0, node2 = 3 } } }");
    EXPECT_TRUE(settings.FindCamera("lane"_hash.value));
    EXPECT_TRUE(settings.IsLeftOut(12));
    EXPECT_EQ(settings.mistakes, std::vector<std::string>{"levels/dock/cameras.lua:5: rail camera \"12\" is left out: "
                                                          "edge0 has node2 = 3, but the rail has node0 to node1 only"});
}

TEST_F(CameraFiles, TheGamesDefaultFileHasTheStartCamera)
{
    Util::MountFS("/", ContentFolder());
    std::string failure;
    EXPECT_TRUE(settings.Load("none", failure)) << failure;
    EXPECT_TRUE(settings.FindCamera(1));
    EXPECT_EQ(log.Text(), "");
}

} // namespace
