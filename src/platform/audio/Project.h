#pragma once

#include "platform/audio/Types.h"

#include <map>
#include <string>
#include <vector>

namespace Audio
{

struct sParameterDefinition
{
    std::string name;
    float min = 0.0f;
    float max = 1.0f;
};

struct sEventDefinition
{
    std::string name; ///< With its group: "tovak/HUD/Beep".
    std::string file; ///< A whole path.
    std::string category;
    float volume = 1.0f;
    bool loop = false;
    bool stream = false; ///< Read from its file as it plays.
    bool dry = false;    ///< Left out of the reverb.
    float fadeOutSeconds = 0.0f;
    std::vector<sParameterDefinition> parameters;
};

struct sReverb
{
    bool operator==(const sReverb&) const = default;

    float gain = 0.0f;
    float decaySeconds = 1.5f;
    float brightness = 0.8f;
    float density = 1.0f;
    float diffusion = 1.0f;
};

/// What a project file declares; docs/formats.md has the format.
struct sProject
{
    /// The project and its sound files lie in `folder`. A bad entry is logged and left out.
    Result Load(const std::string& folder, const std::string& fileName);

    std::vector<std::string> categories;
    std::vector<sEventDefinition> events;
    std::vector<sEventDefinition> cues;
    std::map<std::string, sReverb> reverbs;
    std::vector<std::string> musicParameters;
};

} // namespace Audio
