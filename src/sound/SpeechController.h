#pragma once

#include "util/Random.h"

#include <map>
#include <string>

/// Makes each category of speech wait between its lines, so that a crowd does not say the same thing at once.
class SpeechController
{
public:
    /// Reads "sound/speech.lua". A failure is only logged.
    bool Load();

    /// Always true for a category that the file does not list.
    bool IsCategoryReady(const std::string& name) const;
    void StartCooldown(const std::string& name);
    void Update(float dt);

private:
    struct sCategory
    {
        float cooldown = 0.0f;
        float cooldownRandom = 0.0f;
        float remaining = 0.0f;
    };

    std::map<std::string, sCategory> categories;
    cRandom random;
};
