#include "platform/audio/Project.h"

#include "util/Log.h"
#include "util/LuaObject.h"
#include "util/Path.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Audio
{
namespace
{

constexpr const char* kDefaultCategory = "fx";
constexpr const char* kMusicCategory = "music";
constexpr float kLongestFadeSeconds = 60.0f;

/// Leaves the default for anything but a number.
void ReadClamped(const LuaObject& table, const char* key, float& field, float min, float max)
{
    if (float value = 0.0f; table.Get(key, value) && !std::isnan(value))
        field = std::clamp(value, min, max);
}

bool ReadParameters(const LuaObject& table, std::vector<sParameterDefinition>& parameters)
{
    for (const auto& [name, range] : table.Entries())
    {
        const sParameterDefinition parameter{name.AsString(), range.GetOr(1, 0.0f), range.GetOr(2, 0.0f)};
        if (!(parameter.min < parameter.max) || !std::isfinite(parameter.max - parameter.min))
            return false;
        parameters.push_back(parameter);
    }
    return true;
}

std::optional<sEventDefinition> ReadEvent(const LuaObject& table, const std::string& name, const std::string& folder)
{
    sEventDefinition event;
    event.name = name;
    event.category = table.GetOr<std::string>("category", kDefaultCategory);
    table.Get("loop", event.loop);
    table.Get("stream", event.stream);
    table.Get("dry", event.dry);
    ReadClamped(table, "volume", event.volume, 0.0f, 1.0f);
    ReadClamped(table, "fadeout", event.fadeOutSeconds, 0.0f, kLongestFadeSeconds);
    if (!table.Get("file", event.file) || !ReadParameters(table["parameters"], event.parameters))
    {
        LogError(LogChannel::Sound, "Sound event '%s' has no file, or a parameter without a range", name.c_str());
        return std::nullopt;
    }
    event.file = Util::MakePath(folder, event.file);
    return event;
}

sEventDefinition AsCue(sEventDefinition event)
{
    event.category = kMusicCategory;
    event.loop = event.stream = event.dry = true;
    return event;
}

sReverb ReadReverb(const LuaObject& table)
{
    constexpr float kShortestDecay = 0.1f;
    constexpr float kLongestDecay = 20.0f;

    sReverb reverb;
    ReadClamped(table, "gain", reverb.gain, 0.0f, 1.0f);
    ReadClamped(table, "decay", reverb.decaySeconds, kShortestDecay, kLongestDecay);
    ReadClamped(table, "brightness", reverb.brightness, 0.0f, 1.0f);
    ReadClamped(table, "density", reverb.density, 0.0f, 1.0f);
    ReadClamped(table, "diffusion", reverb.diffusion, 0.0f, 1.0f);
    return reverb;
}

} // namespace

Result sProject::Load(const std::string& folder, const std::string& fileName)
{
    LuaObject lua;
    if (!lua.LoadFile(Util::MakePath(folder, fileName), LuaLibs::None))
        return Result::BadFile;

    lua.Get("categories", categories);
    lua.Get("musicparameters", musicParameters);
    for (const auto& [group, members] : lua["groups"].Entries())
        for (const auto& [name, table] : members.Entries())
            if (const auto event = ReadEvent(table, group.AsString() + "/" + name.AsString(), folder))
                events.push_back(*event);
    for (const auto& [name, table] : lua["cues"].Entries())
        if (const auto cue = ReadEvent(table, name.AsString(), folder))
            cues.push_back(AsCue(*cue));
    for (const auto& [name, table] : lua["reverbs"].Entries())
        reverbs[name.AsString()] = ReadReverb(table);
    return Result::Ok;
}

} // namespace Audio
