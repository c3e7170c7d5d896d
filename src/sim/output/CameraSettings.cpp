#include "sim/output/CameraSettings.h"

#include "util/FileSystem.h"
#include "util/Log.h"
#include "util/LuaObject.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace
{

bool IsNamePart(char letter)
{
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_' || letter == '.';
}

/// Where the value of the key `key` starts in `line`, as in "edge0 = {", and not in "edge01" or "myedge0"; npos when
/// the line gives no such key.
std::size_t ValueOf(std::string_view line, std::string_view key)
{
    for (std::size_t at = line.find(key); at != std::string_view::npos; at = line.find(key, at + 1))
    {
        std::size_t after = at + key.size();
        while (after < line.size() && line[after] == ' ')
            ++after;
        if ((at == 0 || !IsNamePart(line[at - 1])) && after < line.size() && line[after] == '=')
        {
            for (++after; after < line.size() && line[after] == ' ';)
                ++after;
            return after;
        }
    }
    return std::string_view::npos;
}

bool GivesKey(std::string_view line, std::string_view key)
{
    return ValueOf(line, key) != std::string_view::npos;
}

/// Whether `line` names the camera: its id in quotes, or a number as its "id".
bool NamesCamera(std::string_view line, const std::string& id)
{
    if (line.find('"' + id + '"') != std::string_view::npos || line.find('\'' + id + '\'') != std::string_view::npos)
        return true;
    const std::size_t value = ValueOf(line, "id");
    if (value == std::string_view::npos || !line.substr(value).starts_with(id))
        return false;
    return value + id.size() == line.size() || !IsNamePart(line[value + id.size()]);
}

/// The number of the line of `text` where the camera named `id` gives `key`: the first such line from the one that
/// names the camera, or else the nearest before it. 0 when no line gives the key.
std::size_t LineOf(std::string_view text, const std::string& id, std::string_view key)
{
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start <= text.size();)
    {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::size_t named = 0;
    while (named < lines.size() && !NamesCamera(lines[named], id))
        ++named;
    if (named == lines.size())
        named = 0;
    for (std::size_t index = named; index < lines.size(); ++index)
        if (GivesKey(lines[index], key))
            return index + 1;
    for (std::size_t index = named; index-- > 0;)
        if (GivesKey(lines[index], key))
            return index + 1;
    return 0;
}

} // namespace

bool CameraSettings::Load(std::string_view levelName, std::string& failure)
{
    cameras.clear();
    mistakes.clear();
    leftOut.clear();
    LuaObject globals; // One interpreter for both, so that the level's file can build on the default one.
    for (const std::string& path :
         {std::string("defaultcamera.lua"), "levels/" + std::string(levelName) + "/cameras.lua"})
    {
        const Util::FileData file = Util::LoadScriptFile(path);
        if (!file)
            continue;
        if (!globals.LoadFile(path))
        {
            const std::string reason = globals.RunFailure();
            failure = reason.starts_with(path) ? reason : path + ": " + (reason.empty() ? "cannot be read" : reason);
            return false;
        }
        Read(globals, path, file.Text());
    }
    return true;
}

void CameraSettings::Read(const LuaObject& globals, std::string_view path, std::string_view text)
{
    globals.Get("SnapDistance", snapDistance);
    globals.Get("EaseDistance", easeDistance);
    globals.Get("PanSpeed", panSpeed);
    globals.Get("PanSnapSpeed", panSnapSpeed);
    globals.Get("PanManualSpeed", panManualSpeed);
    globals.Get("PanEaseDistance", panEaseDistance);
    globals.Get("PanRadius", panRadius);
    ReadPredefinedEases(globals["predefined_ease"]);
    for (const LuaObject& entry : globals["Cameras"].Values())
    {
        sRailFault fault;
        if (std::optional<CameraDefinition> definition = ReadCameraDefinition(entry, fault))
            cameras.push_back({ReadParameters(entry["Parameters"]), std::move(*definition)});
        else if (!fault.part.empty())
            LeaveOut(entry, fault, path, text);
    }
}

void CameraSettings::LeaveOut(const LuaObject& entry, const sRailFault& fault, std::string_view path,
                              std::string_view text)
{
    const std::string id = entry["Parameters"].GetString("id", kMaxCameraNameLength);
    std::string place(path);
    if (const std::size_t line = LineOf(text, id, fault.part); line && !place.empty())
        place += ":" + std::to_string(line);
    const std::string mistake = (place.empty() ? "" : place + ": ") + "rail camera \"" + id +
                                "\" is left out: " + fault.part + " " + fault.reason;
    LogError(LogChannel::Load, "%s", mistake.c_str());
    mistakes.push_back(mistake);
    leftOut.push_back(ReadCameraId(entry["Parameters"]));
}

bool CameraSettings::IsLeftOut(std::uint32_t id) const
{
    return std::ranges::find(leftOut, id) != leftOut.end();
}

const sCameraEntry* CameraSettings::FindCamera(std::uint32_t id) const
{
    const auto found = std::ranges::find(cameras, id, [](const sCameraEntry& entry) { return entry.parameters.id; });
    return found != cameras.end() ? &*found : nullptr;
}

const sCameraEase* CameraSettings::FindPredefinedEase(std::string_view name) const
{
    const auto found = std::ranges::find(predefinedEases, cHashedString(name), &sNamedEase::name);
    return !name.empty() && found != predefinedEases.end() ? &found->ease : nullptr;
}

void CameraSettings::ReadPredefinedEases(const LuaObject& list)
{
    auto slot = predefinedEases.begin();
    for (const LuaObject& entry : list.Values())
    {
        if (std::string name; slot != predefinedEases.end() && entry.Get("name", name))
        {
            *slot = {cHashedString(name.substr(0, kMaxCameraNameLength)), {}};
            ReadEase(entry, slot++->ease);
        }
    }
}

sCameraParameters CameraSettings::ReadParameters(const LuaObject& table) const
{
    sCameraParameters parameters;
    parameters.id = ReadCameraId(table);
    if (const sCameraEase* predefined = FindPredefinedEase(table.GetString("ease_predefined", kMaxCameraNameLength)))
        parameters.ease = *predefined;
    else
        ReadEase(table, parameters.ease);
    parameters.panRadius = table.GetOr("PanRadius", panRadius);
    table.Get("IgnoreLevelZoom", parameters.ignoreLevelZoom);
    table.Get("minzoom", parameters.minZoom);
    table.Get("Offset", parameters.offset);
    table.Get("SideFacingOffset", parameters.sideFacingOffset);
    table.Get("SideFacingTime", parameters.sideFacingTime);
    table.Get("UpFacingOffset", parameters.upFacingOffset);
    table.Get("UpFacingTime", parameters.upFacingTime);
    return parameters;
}

std::uint32_t ReadCameraId(const LuaObject& table)
{
    return table.GetOr("id", cHashedString(table.GetString("id", kMaxCameraNameLength)).value);
}
