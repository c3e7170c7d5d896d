#include "animation/AnimationManager.h"
#include "animation/GeometryVisitors.h"
#include "contentbuild/animation/CanimWriter.h"
#include "resources/BitmapFont.h"
#include "support/TestFiles.h"
#include "util/StringUtil.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <numeric>
#include <random>
#include <string>

namespace
{

using namespace ContentBuild;

constexpr cHashedString kTable = "table"_hash;

/// A character whose every part is in the middle of a turning tween: the slowest kind of frame.
struct sCharacterScene
{
    explicit sCharacterScene(int parts)
    {
        sCanimFile canim{{{"character", 11}}};
        for (int i = 0; i < parts; ++i)
        {
            const std::string part = "part" + std::to_string(i);
            canim.sprites.push_back({part, {{part, {20, 10}}}});
            canim.timelines[0].layers.push_back({{{part, 0, 10, {}, true}, {part, 10, 1, {0.5f, 0.5f}}}});
        }
        files.Write("canims/a/a.canim", canim.Encode());
        animations.Load("a");
        animations.BuildLookupTable("a"_hash, kTable);
    }

    TestFiles files;
    Animation::cAnimationManager animations;
};

void EvaluateFrame(benchmark::State& state)
{
    const sCharacterScene scene(40);
    const Animation::cAnimation& character = *Animation::FindItemAnimation({kTable}, "character"_hash);
    for (auto _ : state)
    {
        Animation::AnimAABBVisitor visitor({kTable});
        character.Evaluate({.frame = 5}, visitor);
        benchmark::DoNotOptimize(visitor.box);
    }
}
BENCHMARK(EvaluateFrame)->Name("assets/evaluate");

void FindAnimation(benchmark::State& state)
{
    const sCharacterScene scene(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Animation::FindItemAnimation({kTable}, "part7"_hash));
}
BENCHMARK(FindAnimation)->Name("assets/find")->Arg(10)->Arg(10000);

/// A font of 256 glyphs and as many distinct kerning pairs as asked, in an order of no use to the reader.
std::string KernedFont(int pairs)
{
    std::string text = "<font><common lineHeight='32' base='26' scaleW='512' scaleH='512'/><pages/><chars>\n";
    for (int code = 0; code < 256; ++code)
        text += Util::Format("<char id='%d' x='%d' y='%d' width='12' height='20' xoffset='0' yoffset='6' "
                             "xadvance='13'/>\n",
                             code, code % 32 * 16, code / 32 * 24);
    std::vector<int> keys(static_cast<std::size_t>(pairs));
    std::iota(keys.begin(), keys.end(), 0);
    std::ranges::shuffle(keys, std::mt19937(7));
    text += "</chars><kernings>\n";
    for (const int key : keys)
        text += Util::Format("<kerning first='%d' second='%d' amount='%d'/>\n", key / 1000, key % 1000, key % 5 - 2);
    return text + "</kernings></font>";
}

void LoadKernedFont(benchmark::State& state)
{
    const TestFiles files;
    files.Write("fonts/kerned.fnt", KernedFont(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(BitmapFont::ReadFnt("kerned", "fonts/kerned.fnt"));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(LoadKernedFont)
    ->Name("assets/font_kerning_pairs")
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
