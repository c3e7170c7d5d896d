#include "sim/output/CameraSettings.h"

#include "util/FileSystem.h"
#include "util/LuaObject.h"

#include <algorithm>
#include <string>

bool CameraSettings::Load(std::string_view levelName, std::string& failure)
{
    cameras.clear();
    LuaObject globals; // One interpreter for both, so that the level's file can build on the default one.
    for (const std::string& path :
         {std::string("defaultcamera.lua"), "levels/" + std::string(levelName) + "/cameras.lua"})
    {
        if (!Util::LoadScriptFile(path))
            continue;
        if (!globals.LoadFile(path))
        {
            const std::string reason = globals.RunFailure();
            failure = reason.starts_with(path) ? reason : path + ": " + (reason.empty() ? "cannot be read" : reason);
            return false;
        }
        Read(globals);
    }
    return true;
}

void CameraSettings::Read(const LuaObject& globals)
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
        if (std::optional<CameraDefinition> definition = ReadCameraDefinition(entry))
            cameras.push_back({ReadParameters(entry["Parameters"]), std::move(*definition)});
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
