#pragma once

#include "sim/output/CameraDefinition.h"
#include "sim/output/CameraEase.h"
#include "util/Units.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Longer names of cameras, of their types and of eases are cut.
inline constexpr std::size_t kMaxCameraNameLength = 31;

/// What every kind of camera has.
struct sCameraParameters
{
    std::uint32_t id = 0;
    Vect2 viewportSize{kReferenceWidth, kReferenceHeight}; ///< What is kept inside the level's bounds, at zoom 1.
    Vect2 viewSize{kReferenceWidth, kReferenceHeight};     ///< What is shown, at zoom 1.
    sCameraEase ease;
    float sideFacingTime = 0.0f; ///< How long the player must face the other way before the camera turns.
    float panRadius = 0.0f;
    float minZoom = 0.35f;

    // Level files give these, but no camera acts on them.
    Vect2 offset;
    Vect2 sideFacingOffset;
    Vect2 upFacingOffset;
    float upFacingTime = 0.0f;
    bool ignoreLevelZoom = false;
};

struct sCameraEntry
{
    sCameraParameters parameters;
    CameraDefinition definition;
};

/// A level's cameras, its named eases and the tuning of the view. Distances are world units, speeds units a second.
class CameraSettings
{
public:
    /// Reads "defaultcamera.lua" and then the level's "cameras.lua"; either may be missing. False when one that is
    /// there does not run, with the interpreter's reason, at the file and line, in `failure`.
    bool Load(std::string_view levelName, std::string& failure);
    /// Adds the cameras of a file's globals, and takes the values that it gives. `text` is the file's, by which a
    /// broken rail is named at its line of `path`.
    void Read(const LuaObject& globals, std::string_view path = {}, std::string_view text = {});

    /// The first with that id, so a level cannot redefine a default camera. Null when there is none.
    const sCameraEntry* FindCamera(std::uint32_t id) const;
    /// Whether a file gives a camera of that id that was left out, as a rail with a broken node or edge.
    bool IsLeftOut(std::uint32_t id) const;

    /// The cameras left out, one line each in a designer's words, at their file and line: the level plays without
    /// them, as the log says.
    std::vector<std::string> mistakes;
    const sCameraEase* FindPredefinedEase(std::string_view name) const;

    float snapDistance = 20.0f;  ///< The view jumps to a target that is nearer than this.
    float easeDistance = 100.0f; ///< A target that moves further in one tick starts a new ease.
    float panSpeed = 300.0f;
    float panSnapSpeed = 1500.0f;
    float panManualSpeed = 600.0f;
    float panEaseDistance = 200.0f;
    float panRadius = 300.0f;

private:
    static constexpr std::size_t kMaxPredefinedEases = 10;

    struct sNamedEase
    {
        cHashedString name;
        sCameraEase ease;
    };

    void ReadPredefinedEases(const LuaObject& list);
    void LeaveOut(const LuaObject& entry, const sRailFault& fault, std::string_view path, std::string_view text);
    sCameraParameters ReadParameters(const LuaObject& table) const;

    std::array<sNamedEase, kMaxPredefinedEases> predefinedEases;
    std::vector<sCameraEntry> cameras;
    std::vector<std::uint32_t> leftOut;
};

/// The table's "id": a number, or else the hash of a name; 0 when it has none.
std::uint32_t ReadCameraId(const LuaObject& table);
