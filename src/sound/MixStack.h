#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct sMixDefinition
{
    struct sCategory
    {
        std::string name;
        float volume = 0.0f;
        bool pause = false;
    };

    std::string name;
    std::string reverb;
    float fadeInTime = 0.0f;
    std::uint32_t priority = 0xFFFFFFFF; ///< The lowest number wins.
    std::vector<sCategory> categories;
};

/// Fades the categories towards the most important of the mixes that have been pushed, or else towards "normal". A mix
/// touches only the categories that it names.
class cMixStack
{
public:
    struct sCallbacks
    {
        std::function<void(const std::string& category, float volume)> setVolume;
        /// Leaves the volume alone when there is no such category.
        std::function<void(const std::string& category, float& volume)> getVolume;
        std::function<void(const std::string& category, bool paused)> setPaused;
        std::function<void(const std::string& preset)> applyReverb;
    };

    explicit cMixStack(sCallbacks callbacks);

    /// Reads "sound/mixer.lua". A failure is only logged.
    bool LoadDefinitions();
    const sMixDefinition* FindMix(std::string_view name) const;
    const sMixDefinition* GetCurrentMix() const;

    /// Among equal priorities the newest wins.
    void PushMix(const std::string& name);
    void PopMix(const std::string& name);
    /// Starts no transition.
    void Clear() { stack.clear(); }

    /// Begins to fade from the present volumes.
    void StartTransition();
    void Update(float dt);

private:
    void ApplyVolumes(const sMixDefinition& mix, float progress) const;

    sCallbacks callbacks;
    std::deque<sMixDefinition> definitions;
    std::vector<const sMixDefinition*> stack; ///< The top comes first.
    const sMixDefinition* fadingTo = nullptr;
    std::vector<float> startVolumes; ///< One for each category of that mix.
    float fadeClock = 0.0f;
};
