#include "CompiledSeeds.h"

#include "animation/AnimationMetaManager.h"
#include "contentbuild/animation/RigCompiler.h"
#include "util/BinaryReader.h"

namespace
{

/// Every kind of metadata: actions, hit and collision shapes, tags, effects.
constexpr std::string_view kRig = R"(
    local function square(side, key) return { key = key, { 0, 0 }, { side, 0 }, { side, side }, { 0, side } } end
    rig{ joints = { { name = "root" } }, labels = { { name = "swing", frames = 30, meta = {
        { at = 0.51, action = {} },
        { at = 0.25, till = 0.75, hit = { square(10, 0), square(20, 1) } },
        { at = 0.25, till = 0.75, hit = { square(99, 0) }, tags = { "heavy" }, first_pass_only = true },
        { at = 0.25, till = 0.75, collision = { square(1, 0), square(2, 0.5) } },
        { peg = "spark" }, { tags = { "loud" } },
    } } } })";

const TestFiles* files = nullptr;

} // namespace

const char* const Fuzz::kContentFiles = R"(\.canim-meta$)";

/// Only for making the seeds.
void Fuzz::SetUp()
{
    files = &KeepUntilExit<TestFiles>();
}

std::vector<Fuzz::Bytes> Fuzz::Seeds()
{
    return CompiledSeeds(*files, "a.rig.lua", ".rig.lua", kRig, ContentBuild::CompileRig, "canim-meta/");
}

void Fuzz::Run(std::span<const std::uint8_t> bytes)
{
    BinaryReader reader(bytes);
    Animation::cCanimMeta().Read(reader);
}
