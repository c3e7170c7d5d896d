#include "CompiledSeeds.h"
#include "FuzzTarget.h"

#include "contentbuild/cinematics/CinematicCompiler.h"
#include "presentation/cinematics/Choreographer.h"

namespace
{

constexpr const char* kName = "fuzz";
constexpr float kStep = 0.5f;
constexpr int kSteps = 8;

/// Every kind of action that a cinematic of the game's may use, at its start, at times and at its end.
constexpr std::string_view kEveryKind = R"(
    at_start{ kind = "PushAudioMix", mix = "hush", revert = true }
    at_start{ kind = "PlayMovie", movie = "intro.bik", layout = "Letterbox", font = "uifont", font_size = 16 }
    at_start{ kind = "PlayMovie", movie = "pip.bik", from = { 0, 0, 0.5, 0.5 }, to = { 0.5, 0.5, 0.5, 0.5 }, slide = 1 }
    timed{ time = 0, kind = "PauseSim", revert = true }
    timed{ time = 1, kind = "SetVolume", level = 0.3, duration = 2, revert = true }
    timed{ time = 2, kind = "PlaySound", sound = "bell", at = { 1, 2 }, distance = 5 }
    timed{ time = 2.5, kind = "ControllerRumble", duration = 1, magnitude = 0.5 }
    timed{ time = 3, kind = "HideHUD", on = true, revert = true }
    timed{ time = 3.5, kind = "OverrideMusic" }
    at_end{ kind = "PopAudioMix", mix = "hush" }
    at_end{ kind = "SimEvent", event = "rung" }
    at_end{ kind = "QuitLevel", result = 1 })";

const TestFiles* files = nullptr;

} // namespace

const char* const Fuzz::kContentFiles = R"(^cinematics/[^.]*$)";

void Fuzz::SetUp()
{
    files = &KeepUntilExit<TestFiles>();
}

std::vector<Fuzz::Bytes> Fuzz::Seeds()
{
    std::vector<Bytes> seeds;
    for (const std::string_view source : {kEveryKind, std::string_view()})
        for (Bytes& seed : CompiledSeeds(*files, "cinematics/fuzz.cinematic.lua", ".cinematic.lua", source,
                                         ContentBuild::CompileCinematic, "cinematics/"))
            seeds.push_back(std::move(seed));
    return seeds;
}

/// A cinematic that loads is played through its timed actions and skipped, as a level plays its own. Each input has a
/// choreographer of its own, which the level's would be, so that none plays what an earlier one loaded.
void Fuzz::Run(std::span<const std::uint8_t> bytes)
{
    files->Write(std::string("cinematics/") + kName, bytes);
    Presentation::Choreographer choreographer;
    choreographer.Load(kName);
    if (!choreographer.Play(kName, true))
        return;
    for (int step = 0; step < kSteps && choreographer.IsPlaying(); ++step)
        choreographer.Update(kStep);
    choreographer.Skip();
    choreographer.StopAll();
}
