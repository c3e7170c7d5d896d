#include "contentbuild/level/LevelCompiler.h"
#include "contentbuild/core/BuildJob.h"
#include "contentbuild/core/ContentError.h"
#include "sim/core/LevelFile.h"
#include "sim/core/LevelMap.h"
#include "sim/perception/SoundMesh.h"
#include "support/Corruption.h"
#include "support/Printers.h"
#include "support/TestFiles.h"
#include "util/BinaryReader.h"
#include "util/StringUtil.h"

#include <gtest/gtest.h>
#include <random>
#include <set>

namespace
{

using Strings = std::vector<std::string>;

struct CompiledLevel
{
    explicit CompiledLevel(const std::string& source)
    {
        TestFiles content;
        content.Write("a.level.lua", source);
        ContentBuild::cBuildJob job(content.DataFolder(), "a.level.lua", ".level.lua");
        ContentBuild::CompileLevel(job);
        for (const auto& [path, bytes] : job.Outputs())
            files[path].assign(bytes.begin(), bytes.end());
        Read("a/level.slev", level);
        Read("a/level.smsh", sound);
        Read("a/level.mmsh", map);
    }

    void Read(const std::string& path, auto& contents)
    {
        BinaryReader reader(files[path]);
        EXPECT_TRUE(contents.Read(reader)) << path << ": " << reader.FailureReason();
    }

    std::set<const AI::cSoundMeshNode*> ReachableFrom(Vect2 point) const
    {
        std::set<const AI::cSoundMeshNode*> reached;
        for (std::vector open{sound.FindNode(point)}; !open.empty();)
        {
            const AI::cSoundMeshNode* node = open.back();
            open.pop_back();
            if (node && reached.insert(node).second)
                for (const AI::sSoundMeshLink& link : node->links)
                    open.push_back(link.target);
        }
        return reached;
    }

    std::map<std::string, std::vector<std::uint8_t>> files;
    Sim::sLevelFile level;
    AI::cSoundMesh sound;
    Sim::LevelMap map;
};

Strings Describe(const std::vector<Sim::sLevelSegment>& segments)
{
    Strings texts;
    for (const Sim::sLevelSegment& segment : segments)
        texts.push_back(Util::Format("%g,%g %g,%g", segment.start.x, segment.start.y, segment.end.x, segment.end.y));
    return texts;
}

double AreaOf(Vect2 a, Vect2 b, Vect2 c)
{
    return (b - a).Cross(c - a) / 2.0;
}

TEST(LevelCompiler, OutlineLeavesOutBuriedAndSharedFaces)
{
    const CompiledLevel compiled(R"(
        solid{ rect = { 0, 0, 300, 100 }, tags = "stone", top_tags = { "moss" }, side_tags = "noclimb" }
        solid{ points = { { 100, 50 }, { 200, 50 }, { 200, 200 }, { 100, 200 } } } -- sunk into it, counter-clockwise
        solid{ rect = { 300, 0, 100, 50 } }                                        -- against its side
        solid{ rect = { 0, 0, 50, 100 } }                                          -- flush with three faces
        platform{ from = { 90, 300 }, to = { 0, 300 } })");
    const auto& segments = compiled.level.staticSegments;
    ASSERT_EQ(Describe(segments), (Strings{"0,300 90,300", "0,100 100,100", "200,100 300,100", "300,100 300,50",
                                           "300,0 0,0", "0,0 0,100", "100,200 200,200", "200,200 200,100",
                                           "100,100 100,200", "300,50 400,50", "400,50 400,0", "400,0 300,0"}));
    EXPECT_TRUE(segments[0].passable);
    EXPECT_EQ(segments[1].tags, (cTagSet{"stone"_hash, "moss"_hash}));
    EXPECT_EQ(segments[3].tags, (cTagSet{"stone"_hash, "noclimb"_hash}));
    EXPECT_EQ(segments[4].tags, cTagSet{"stone"_hash});
    EXPECT_TRUE(compiled.level.occlusionSegments.empty());
}

TEST(LevelCompiler, SightIsBlockedByOccludersAndNotByGlass)
{
    const CompiledLevel compiled(R"(
        solid{ rect = { 0, 0, 100, 100 } }
        solid{ rect = { 100, 0, 100, 100 }, tags = "transparent" }
        occluder{ rect = { 0, 100, 100, 100 } }
        light_occluder{ points = { { 0, 500 }, { 0, 600 }, { 100, 500 } } })");
    EXPECT_EQ(compiled.level.staticSegments.size(), 6u);
    EXPECT_EQ(Describe(compiled.level.occlusionSegments),
              (Strings{"100,100 100,0", "100,0 0,0", "0,0 0,100", "0,200 100,200", "100,200 100,100", "0,100 0,200"}));
    EXPECT_EQ(compiled.level.lightOcclusionSegments.size(), 3u);
}

TEST(LevelCompiler, SoundGoesRoundAWallButNotThroughOne)
{
    const CompiledLevel compiled(R"(
        level{ max = { 2000, 1000 } }
        solid{ rect = { 500, 0, 8, 990 } }
        solid{ points = { { 1200, 0 }, { 1500, 1000 }, { 1506, 1000 }, { 1206, 0 } } })");
    const auto reached = compiled.ReachableFrom({100, 100});
    EXPECT_TRUE(reached.contains(compiled.sound.FindNode({900, 100})));
    ASSERT_TRUE(compiled.sound.FindNode({1900, 100}));
    EXPECT_FALSE(reached.contains(compiled.sound.FindNode({1900, 100})));
    EXPECT_FALSE(compiled.sound.FindNode({504, 500}));
    EXPECT_EQ(compiled.map.extent, (Vect2{2000, 1000}));
    EXPECT_EQ(compiled.map.segments.size(), 8u);
}

TEST(LevelCompiler, MeshAndOutlineOfRandomSolidsFillTheLevelExactly)
{
    std::mt19937 random(5);
    std::string source = "level{ max = { 3000, 3000 } }";
    for (int solid = 0; solid < 60; ++solid)
    {
        // On a coarse grid, so that corners and faces often coincide.
        const int x = 64 * int(1 + random() % 36);
        const int y = 64 * int(1 + random() % 36);
        const int width = 64 * int(1 + random() % 8);
        const int height = 64 * int(1 + random() % 8);
        source += solid % 2 ? Util::Format("solid{ rect = { %d, %d, %d, %d } }", x, y, width, height)
                            : Util::Format("solid{ points = { { %d, %d }, { %d, %d }, { %d, %d } } }", x, y, x + width,
                                           y + 37 * (solid % 3) - 50, x + 20, y + height);
    }
    const CompiledLevel compiled(source);

    double open = 0;
    for (const AI::cSoundMeshNode& node : compiled.sound.GetNodes())
        open += AreaOf(node.corners[0], node.corners[1], node.corners[2]);
    double solid = 0;
    for (const Sim::sLevelSegment& segment : compiled.level.staticSegments)
        solid -= AreaOf({}, segment.start, segment.end);
    EXPECT_NEAR(open + solid, 3000.0 * 3000.0, 20.0);
    EXPECT_TRUE(compiled.ReachableFrom({1, 1}).contains(compiled.sound.FindNode({2999, 2999})));
}

TEST(LevelCompiler, StaticLightCoversItsShapeOutsideTheSolids)
{
    const CompiledLevel compiled(R"(
        solid{ rect = { -100, -100, 1000, 150 } }
        static_light{ name = "lamp", points = { { 0, 0 }, { 400, 0 }, { 200, 400 } } })");
    const Sim::sLevelLight& light = compiled.level.staticLights.at(0);
    double area = 0;
    for (std::size_t corner = 0; corner < light.corners.size(); corner += 3)
        area += AreaOf(light.corners[corner], light.corners[corner + 1], light.corners[corner + 2]);
    EXPECT_EQ(light.name, "lamp"_hash);
    EXPECT_NEAR(area, 350.0 * 350.0 / 2, 1.0);
}

TEST(LevelCompiler, MistakesNameTheirEntry)
{
    const std::pair<const char*, const char*> cases[] = {
        {"solid{}", "a.level.lua:1: solid: expected either rect or points"},
        {"solid{ rect = { 0, 0, 10 } }", "solid.rect: expected at least 4"},
        {"solid{ points = { { 0, 0 }, { 5, 5 }, { 9, 9 } } }", "no area"},
        {"edges{ { 0, 0 }, { 1e9, 0 } }", "edges[2]: lies too far"},
        {"item{ at = { 0, 0 } }", "item.type: missing"},
        {"actions{ { type = 'x' } }", "actions[1].Type: missing"},
        {"sound_mesh{ { { 0, 0 }, { 9, 0 }, { 0, 9 }, neighbours = { 2 } } }", "no such triangle"},
        {"checkpoint{ initial = true }\ncheckpoint{ initial = true }", "a.level.lua:2: checkpoint: the level already"},
    };
    for (const auto& [source, message] : cases)
    {
        try
        {
            CompiledLevel compiled(source);
            ADD_FAILURE() << source;
        }
        catch (const ContentBuild::cContentError& error)
        {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

TEST(LevelCompiler, ReadersSurviveDamagedFiles)
{
    CompiledLevel compiled(R"(
        level{ max = { 200, 200 } }
        solid{ rect = { 0, 0, 200, 50 }, tags = "stone" }  occluder{ rect = { 0, 90, 20, 20 } }
        shimmy{ from = { 0, 99 }, to = { 99, 99 } }  swing_point{ at = { 9, 9 } }  point_group{ { 1, 2 } }
        static_light{ rect = { 0, 0, 99, 99 } })");
    ExpectSurvivesCorruption(compiled.files["a/level.slev"], [](std::span<const std::uint8_t> bytes) {
        BinaryReader reader(bytes);
        return Sim::sLevelFile().Read(reader);
    });
    ExpectSurvivesCorruption(compiled.files["a/level.mmsh"], [](std::span<const std::uint8_t> bytes) {
        BinaryReader reader(bytes);
        return Sim::LevelMap().Read(reader);
    });
}

} // namespace
