#pragma once

#include "contentbuild/core/BuildJob.h"
#include "contentbuild/sound/SoundCompiler.h"
#include "platform/audio/EventSystem.h"
#include "sound/FenkSound.h"
#include "support/TestFiles.h"

#include <cmath>
#include <vector>

/// Compiles a small project into the installation. The group "test" has "tone" (0.5 s), "hud", "whistle" (a high one),
/// "loop" and "line" (5 s, in "voice"), "bark" (in "voice/bark") and "short" (0.1 s, in "voice"); "tune" is a cue.
inline void WriteSoundProject(const TestFiles& files)
{
    files.Write("sound/tovak.sound.lua", R"(
        categories = { "fx", "voice/bark", "music", "HUD" }
        musicparameters = { "intensity" }
        reverbs = { Default = { gain = 0 }, hall = { gain = 1, decay = 3 } }
        local placed = { pan = { -1, 1 }, distance = { 0, 50 }, filter = { 0, 100 }, volume = { 0, 1 } }
        local function tone(seconds, event, pitch)
            event.seconds, event.notes = seconds, { { pitch = pitch or 500, gain = 0.5, release = 0 } }
            event.parameters = placed
            return event
        end
        groups = { test = {
            tone = tone(0.5, {}), hud = tone(0.5, { category = "HUD" }), whistle = tone(0.5, {}, 6000),
            loop = tone(0.5, { loop = true }), line = tone(5, { category = "voice", fadeout = 0.5 }),
            bark = tone(0.1, { category = "voice/bark" }), short = tone(0.1, { category = "voice" }),
        } }
        cues = { tune = tone(1, {}) }
    )");
    files.Write("sound/mixer.lua", R"(definitions = {
        { name = "normal", fadeintime = 0.01, categories = { { name = "fx", volume = 1 }, { name = "voice", volume = 1 } } },
        { name = "duck", priority = 5, fadeintime = 2, categories = { { name = "fx", volume = 0.2 } } },
        { name = "talk", priority = 5, categories = { { name = "fx", volume = 0.5 } } },
        { name = "pause", priority = 0, categories = { { name = "voice", volume = 1, pause = true } } },
    })");
    files.Write("sound/speech.lua", R"(definitions = { { category = "bark", cooldown = 10, cooldownrandom = 2 } })");

    ContentBuild::cBuildJob job(files.DataFolder(), "sound/tovak.sound.lua", ".sound.lua");
    ContentBuild::CompileSoundProject(job);
    for (const auto& [path, bytes] : job.Outputs())
        files.Write(path, bytes);
}

inline void LoadSoundProject(FenkSound& sound)
{
    sound.LoadProject("tovak.fev", 0);
    sound.LoadDefinitions();
    sound.LoadGroup("test");
    sound.GetSystem().WaitForLoads();
}

/// The root mean square of each channel.
struct sLoudness
{
    explicit sLoudness(const std::vector<float>& samples)
    {
        for (std::size_t index = 0; index < samples.size(); ++index)
            (index % 2 == 0 ? left : right) += 2.0f * samples[index] * samples[index] / float(samples.size());
        left = std::sqrt(left);
        right = std::sqrt(right);
    }

    float Both() const { return std::hypot(left, right); }

    float left = 0.0f;
    float right = 0.0f;
};

/// Lets time pass for a listener at the origin, and measures what the loopback output played meanwhile.
inline sLoudness Listen(FenkSound& sound, float seconds)
{
    sound.GetSystem().TakeLoopbackOutput();
    sound.Update(seconds, {}, {640.0f, 360.0f});
    return sLoudness(sound.GetSystem().TakeLoopbackOutput());
}
