#include "presentation/cinematics/SoundActions.h"

#include "presentation/cinematics/Factory.h"
#include "sound/FenkSound.h"
#include "util/BinaryReader.h"
#include "util/Log.h"
#include "util/StartupOptions.h"

#include <algorithm>

namespace Presentation
{
namespace
{

/// Null in a run without a sound system.
FenkSound* FindSound()
{
    return FenkSound::Exists() ? &FenkSound::Instance() : nullptr;
}

int WholeNumber(float value)
{
    constexpr float kLargest = 2e9f;
    return static_cast<int>(std::clamp(value, -kLargest, kLargest));
}

void ApplyMix(const char* kind, const std::string& mix, bool push)
{
    LogInfo(LogChannel::Game, "[Choreographer] %s: %s audio mix %s.", kind, push ? "Pushing" : "Popping", mix.c_str());
    if (FenkSound* sound = FindSound(); sound && !StartupOptions().noSound)
        push ? sound->PushMix(mix) : sound->PopMix(mix);
}

/// Files may hold it, but it has no effect.
struct OverrideMusicActionDefinition final : InstantActionDefinition
{
    void ReadBody(BinaryReader& reader) override { reader.ReadBool(); }
    void Run(const sActionContext&, bool) const override {}
};

struct PlaySoundActionDefinition final : InstantActionDefinition
{
    std::string name;
    bool positional = false;
    FenkSound::Placement placement;

    void ReadBody(BinaryReader& reader) override
    {
        name = reader.ReadString();
        positional = reader.ReadBool();
        placement.position = reader.ReadFiniteVect2();
        placement.distance = reader.ReadFiniteF32();
        placement.filter = reader.ReadFiniteF32();
    }

    void Run(const sActionContext&, bool) const override
    {
        if (name.empty())
            return;
        if (positional)
            LogInfo(LogChannel::Game,
                    "[Choreographer] PlaySoundAction: Playing sound %s at world position {x=%f, y=%f}.", name.c_str(),
                    placement.position.x, placement.position.y);
        else
            LogInfo(LogChannel::Game, "[Choreographer] PlaySoundAction: Playing sound %s.", name.c_str());
        if (FenkSound* sound = FindSound())
            positional ? sound->PlayEventAt(name, placement) : sound->PlayEvent(name);
    }
};

struct PushAudioMixActionDefinition final : InstantActionDefinition
{
    std::string mix;

    void ReadBody(BinaryReader& reader) override { mix = reader.ReadString(); }
    void Run(const sActionContext&, bool reverting) const override { ApplyMix("PushAudioMixAction", mix, !reverting); }
};

struct PopAudioMixActionDefinition final : InstantActionDefinition
{
    std::string mix;

    void ReadBody(BinaryReader& reader) override { mix = reader.ReadString(); }
    void Run(const sActionContext&, bool reverting) const override { ApplyMix("PopAudioMixAction", mix, reverting); }
};

struct SetVolumeActionDefinition final : InstantActionDefinition
{
    float level = 0.0f;
    float duration = 0.0f;

    void ReadBody(BinaryReader& reader) override
    {
        level = reader.ReadFiniteF32();
        duration = reader.ReadFiniteF32();
    }

    void Run(const sActionContext&, bool reverting) const override
    {
        FenkSound* sound = FindSound();
        if (!reverting)
        {
            LogInfo(LogChannel::Game, "[Choreographer] SetVolumeAction: Setting muffle to %d for duration %d.",
                    WholeNumber(level), WholeNumber(duration));
            if (sound)
                sound->FadeMuffle(level, duration);
        }
        // The target, not the present value: after a skip the fade has not even begun.
        else if (sound && sound->GetMuffleTarget() < 1.0f)
        {
            LogInfo(LogChannel::Game, "[Choreographer] SetVolumeAction: Resetting muffle to default.");
            sound->FadeMuffle(1.0f, 0.0f);
        }
    }
};

} // namespace

void RegisterSoundActions(Factory& factory)
{
    factory.Register<OverrideMusicActionDefinition>("OverrideMusic"_hash);
    factory.Register<PlaySoundActionDefinition>("PlaySound"_hash);
    factory.Register<PopAudioMixActionDefinition>("PopAudioMix"_hash);
    factory.Register<PushAudioMixActionDefinition>("PushAudioMix"_hash);
    factory.Register<SetVolumeActionDefinition>("SetVolume"_hash);
}

} // namespace Presentation
