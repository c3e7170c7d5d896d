#pragma once

#include "platform/gpu/Pipeline.h"
#include "resources/PixelFormat.h"
#include "util/Vect2.h"

#include <cstdint>
#include <string>
#include <vector>

/// Monitors, display modes, the letterbox and the settings that choose them.
namespace FGraphics
{

struct sDisplayMode
{
    std::uint32_t width = 1280;
    std::uint32_t height = 720;
    PixelFormat format = PixelFormat::X8R8G8B8;

    bool operator==(const sDisplayMode&) const = default;
};

struct sAspectRatio
{
    std::uint32_t width = 16;
    std::uint32_t height = 9;

    bool operator==(const sAspectRatio&) const = default;
    sAspectRatio Reduced() const;
};

struct sAdapter
{
    std::uint32_t ordinal = 0;
    std::string name;
};

using sPixelRect = Gpu::sRect;

struct sDisplaySettings
{
    sAdapter adapter;
    sDisplayMode mode;
    sAspectRatio aspect{16, 10}; ///< Of the glass, whose pixels need not be square.
    bool windowed = true;
    int refreshRate = 60;
    bool bloom = true;
    bool blur = true;
    bool displacement = true;
};

inline constexpr const char* kSettingsPath = "users/graphics.ini";

const sDisplaySettings& GetDisplaySettings();
void SaveSettings();

/// An effect whose render target cannot be made stays off.
void SetBloomEnabled(bool on);
void SetBlurEnabled(bool on);
void SetDisplacementEnabled(bool on);
bool IsBloomSupported();
bool IsPostProcessSupported();

/// Between frames. False, with the previous mode back in force, when the new one cannot be had.
bool ChangeDisplayMode(sAspectRatio aspect, const sAdapter& adapter, const sDisplayMode& mode, bool fullscreen);

/// The part of the back buffer that shows the 16:9 picture.
const sPixelRect& GetLetterbox();
Vect2 GetViewportSize();
sPixelRect ComputeLetterbox(const sDisplayMode& mode, sAspectRatio aspect);

/// From window pixels to 0..1 over the viewport, with y up.
Vect2 WindowToViewport(int x, int y);

/// Of the monitor that shows the window.
int GetMonitorRefreshRate();

std::vector<sAdapter> EnumerateAdapters();
/// The full-screen modes at the wanted refresh rate.
std::vector<sDisplayMode> EnumerateModes(const sAdapter& adapter);
std::vector<sDisplayMode> GetWindowedModes(const sAdapter& adapter);
std::vector<sAspectRatio> GetAspectRatios(const sAdapter& adapter);

/// These three are for the current adapter.
sDisplayMode FindNearestMode(const sDisplayMode& mode);
void ValidateFullscreenMode(sDisplayMode& mode);
void ClampWindowedSize(sDisplayMode& mode);

} // namespace FGraphics
