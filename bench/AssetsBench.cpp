#include "animation/AnimationManager.h"
#include "animation/GeometryVisitors.h"
#include "contentbuild/animation/CanimWriter.h"
#include "support/TestFiles.h"

#include <benchmark/benchmark.h>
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

} // namespace
