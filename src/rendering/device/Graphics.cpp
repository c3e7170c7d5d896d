#include "rendering/device/Graphics.h"

#include "platform/System.h"
#include "rendering/device/Device.h"
#include "rendering/text/BitmapFontRenderer.h"
#include "util/Log.h"

#include <algorithm>
#include <utility>

namespace FGraphics
{
namespace
{

std::string failureReason;

/// One of the ways of opening the display, which are tried in turn.
struct sAttempt
{
    const char* announcement;
    sDisplayMode mode;
    bool windowed;
    std::optional<sAspectRatio> aspect; ///< Empty keeps that of the settings.
};

void Announce(const char* step)
{
    LogInfo(LogChannel::Game, "%s", step);
    Platform::SetCrashComment(step);
}

std::vector<sAttempt> FullscreenAttempts(const sDisplayMode& wanted, const sDisplayMode& firstListed)
{
    return {
        {"FGraphics::Initialize:: CreateDevice, fullscreen default startup mode", wanted, false},
        {"FGraphics::Initialize:: CreateDevice, fullscreen 1280x720", {1280, 720}, false},
        {"FGraphics::Initialize:: CreateDevice, fullscreen 1024x768", {1024, 768}, false},
        {"FGraphics::Initialize:: CreateDevice, fullscreen first enumerated display mode", firstListed, false},
        {"FGraphics::Initialize:: CreateDevice, fallback windowed 640x360", {640, 360}, true, sAspectRatio{}},
    };
}

std::vector<sAttempt> WindowedAttempts(const sDisplayMode& wanted)
{
    return {
        {"FGraphics::Initialize:: CreateDevice, windowed default startup mode", wanted, true},
        {"FGraphics::Initialize:: CreateDevice, windowed 1024x576", {1024, 576}, true, sAspectRatio{}},
        {"FGraphics::Initialize:: CreateDevice, windowed 640x360", {640, 360}, true, sAspectRatio{}},
    };
}

/// Empty, with the settings asking for a window, when there is to be no full screen.
std::vector<sDisplayMode> FindFullscreenModes(sDisplaySettings& settings)
{
    if (settings.windowed)
        return {};

    Announce("FGraphics::Initialize: EnumerateModes");
    std::vector<sDisplayMode> modes = EnumerateModes(settings.adapter);
    if (modes.empty())
    {
        Announce("No valid fullscreen display modes");
        settings.windowed = true;
        settings.mode = {};
        settings.aspect = {};
    }
    return modes;
}

bool OpenDisplay()
{
    sDisplaySettings& settings = Device().settings;
    const std::vector<sDisplayMode> modes = FindFullscreenModes(settings);
    Announce(settings.windowed ? "FGraphics::Initialize - Windowed" : "FGraphics::Initialize - Fullscreen");

    for (const sAttempt& attempt :
         settings.windowed ? WindowedAttempts(settings.mode) : FullscreenAttempts(settings.mode, modes.front()))
    {
        Announce(attempt.announcement);
        if (!attempt.windowed && std::ranges::find(modes, attempt.mode) == modes.end())
            continue;

        settings.mode = attempt.mode;
        settings.windowed = attempt.windowed;
        settings.aspect = attempt.aspect.value_or(settings.aspect);
        if (ApplyDisplayMode(failureReason))
            return true;
    }

    LogError(LogChannel::Crash, "Failed to CreateDevice [%s]", failureReason.c_str());
    Platform::SetCrashComment("FGraphics::Initialize: Failed to CreateDevice\n");
    return false;
}

bool Fail(const std::string& reason)
{
    LogError(LogChannel::Crash, "%s", reason.c_str());
    failureReason = reason;
    return false;
}

bool CheckCapabilities(const Gpu::Context& context)
{
    LogInfo(LogChannel::Game, "Driver: %s", context.DescribeDriver().c_str());
    LogInfo(LogChannel::Game, "   MaxTextureHeight: %u", Gpu::GetLargestTextureSide());
    LogInfo(LogChannel::Game, "   MaxTextureWidth: %u", Gpu::GetLargestTextureSide());
    return context.HasDxtTextures() || Fail("A graphics card that supports OpenGL 3.3 with DXT is required.");
}

bool Start(sDevice& device)
{
    device.output.monitors = device.output.desktop.ListMonitors();
    if (device.output.monitors.empty())
        return Fail("There is no display: " + device.output.desktop.GetError());

    Announce("FGraphics::Initialize: LoadSettings");
    LoadSettings();
    if (!OpenDisplay() || !CheckCapabilities(*device.output.context))
        return false;
    if (!LoadEffects())
        return Fail("Failed to load one of the game shaders");

    for (int stage = 0; stage < kTextureStageCount; ++stage)
        device.state.samplers[stage].emplace(stage);
    ResetRenderState();
    CreateTargets();
    LoadBuiltInTexture();
    device.textRenderer = std::make_unique<BitmapFontRenderer>();
    return true;
}

/// Works on a copy, as a callback may remove itself.
void RunCallbacks(std::vector<sCallback> callbacks)
{
    for (const sCallback& callback : callbacks)
        callback.function(callback.object);
}

void RemoveFirst(std::vector<sCallback>& callbacks, sCallback callback)
{
    if (const auto found = std::ranges::find(callbacks, callback); found != callbacks.end())
        callbacks.erase(found);
}

} // namespace

sDevice* currentDevice = nullptr;

sDevice::sDevice(const sInitParams& params) : params(params)
{
    VANTOREL_ASSERT(!currentDevice);
    currentDevice = this;
}

sDevice::~sDevice()
{
    currentDevice = nullptr;
}

bool Initialize(const sInitParams& params)
{
    auto device = std::make_unique<sDevice>(params);
    if (!Start(*device))
        return false;
    currentDevice = device.release();
    return true;
}

void Shutdown()
{
    if (!IsInitialized())
        return;
    OnDeviceLost();
    delete currentDevice;
}

bool IsInitialized()
{
    return currentDevice != nullptr;
}

const std::string& GetFailureReason()
{
    return failureReason;
}

void AddDeviceLostCallback(void* object, DeviceCallback function)
{
    Device().lostCallbacks.push_back({object, function});
}

void AddDeviceResetCallback(void* object, DeviceCallback function)
{
    Device().resetCallbacks.push_back({object, function});
}

void RemoveDeviceLostCallback(void* object, DeviceCallback function)
{
    if (IsInitialized())
        RemoveFirst(Device().lostCallbacks, {object, function});
}

void RemoveDeviceResetCallback(void* object, DeviceCallback function)
{
    if (IsInitialized())
        RemoveFirst(Device().resetCallbacks, {object, function});
}

bool IsDeviceLost()
{
    return Device().lost;
}

void OnDeviceLost()
{
    sDevice& device = Device();
    device.targets = {};
    RunCallbacks(device.lostCallbacks);
    device.lost = true;
}

void OnDeviceReset()
{
    CreateTargets();
    RunCallbacks(Device().resetCallbacks);
    Device().lost = false;
}

} // namespace FGraphics
