#include "rendering/device/Display.h"

#include "rendering/device/Device.h"
#include "util/Log.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace FGraphics
{
namespace
{

constexpr sAspectRatio kContentAspect{16, 9};

bool OpenWindow(sDevice& device, const Platform::sPlacement& placement, std::string& error)
{
    sOutput& output = device.output;
    LogInfo(LogChannel::Game, "FGraphics::Initialize: CreateWindowClass");
    output.window = Platform::Window::Create(device.params.title.c_str(), placement, error);
    if (!output.window)
    {
        LogError(LogChannel::Crash, "CreateWindowClass failed");
        return false;
    }

    output.context = Gpu::Context::Create(*output.window, error);
    if (!output.context)
        return false;
    output.presenter.emplace(*output.window);
    output.framebuffer.emplace();
    return true;
}

bool ResetWindowSize(sDevice& device, const Platform::sPlacement& placement, std::string& error)
{
    LogInfo(LogChannel::Render, placement.fullscreen ? "ResetWindowSize(FullScreen)" : "ResetWindowSize(Windowed)");
    if (device.params.showWindow)
        device.output.window->Show();
    return device.output.window->Place(placement, error);
}

bool TryPlacement(sDevice& device, const Platform::sPlacement& placement, std::string& error)
{
    sOutput& output = device.output;
    if (!output.context && !OpenWindow(device, placement, error))
        return false;

    auto colour = Gpu::Texture::CreateTarget(Gpu::Format::Bgra8, placement.mode.width, placement.mode.height);
    auto depth = Gpu::Texture::CreateTarget(Gpu::Format::Depth, placement.mode.width, placement.mode.height);
    if (!colour || !depth)
    {
        error = "The back buffer cannot be made";
        return false;
    }
    if (!ResetWindowSize(device, placement, error))
        return false;

    output.backBuffer = std::move(colour);
    output.depthBuffer = std::move(depth);
    return true;
}

} // namespace

sAspectRatio sAspectRatio::Reduced() const
{
    const std::uint32_t divisor = std::max(std::gcd(width, height), 1u);
    return {width / divisor, height / divisor};
}

sPixelRect ComputeLetterbox(const sDisplayMode& mode, sAspectRatio aspect)
{
    const std::uint64_t wideness = std::uint64_t(aspect.width) * kContentAspect.height;
    const std::uint64_t tallness = std::uint64_t(aspect.height) * kContentAspect.width;
    int width = int(mode.width);
    int height = int(mode.height);
    if (tallness < wideness)
        width = std::max(int(tallness * mode.width / wideness), 1);
    else if (wideness < tallness)
        height = std::max(int(wideness * mode.height / tallness), 1);
    return {(int(mode.width) - width) / 2, (int(mode.height) - height) / 2, width, height};
}

bool ApplyDisplayMode(std::string& error)
{
    sDevice& device = Device();
    const sDisplaySettings& settings = device.settings;
    const Platform::sVideoMode mode{int(settings.mode.width), int(settings.mode.height),
                                    settings.windowed ? 0 : settings.refreshRate};
    LogInfo(LogChannel::Game, "Trying Adapter Mode: (%s) %ux%u @ %u, pixfmt %u",
            settings.windowed ? "windowed" : "fullscreen", mode.width, mode.height, mode.refreshRate,
            unsigned(settings.mode.format));

    if (!TryPlacement(device, {int(settings.adapter.ordinal), mode, !settings.windowed}, error))
    {
        LogInfo(LogChannel::Game, "CreateDevice failed (%s)", error.c_str());
        return false;
    }

    LogInfo(LogChannel::Game, "CreateDevice ok");
    device.output.letterbox = ComputeLetterbox(settings.mode, settings.aspect);
    BindCurrentTargets();
    return true;
}

bool ChangeDisplayMode(sAspectRatio aspect, const sAdapter& adapter, const sDisplayMode& mode, bool fullscreen)
{
    sDevice& device = Device();
    if (adapter.ordinal >= device.output.monitors.size() || aspect.width == 0 || aspect.height == 0)
        return false;
    if (fullscreen && std::ranges::count(EnumerateModes(adapter), mode) == 0)
        return false;

    sDisplaySettings wanted = device.settings;
    wanted.aspect = aspect;
    wanted.adapter = adapter;
    wanted.mode = mode;
    wanted.windowed = !fullscreen;

    OnDeviceLost();
    const sDisplaySettings previous = std::exchange(device.settings, wanted);
    std::string error;
    const bool changed = ApplyDisplayMode(error);
    if (!changed)
    {
        device.settings = previous;
        ApplyDisplayMode(error); // Should this fail too, the old back buffer is still there to draw to.
    }
    OnDeviceReset();
    return changed;
}

const sPixelRect& GetLetterbox()
{
    return Device().output.letterbox;
}

Vect2 GetViewportSize()
{
    return {float(GetLetterbox().width), float(GetLetterbox().height)};
}

Vect2 WindowToViewport(int x, int y)
{
    const sPixelRect& box = GetLetterbox();
    return {std::clamp(float(x - box.left) / float(box.width), 0.0f, 1.0f),
            std::clamp(1.0f - float(y - box.top) / float(box.height), 0.0f, 1.0f)};
}

int GetMonitorRefreshRate()
{
    return Device().output.window->GetRefreshRate();
}

} // namespace FGraphics
