#include "rendering/device/Device.h"
#include "rendering/device/Display.h"
#include "util/Log.h"
#include "util/StringUtil.h"

#include <algorithm>

namespace FGraphics
{
namespace
{

constexpr std::size_t kLongestAdapterName = 31;
constexpr sDisplayMode kWindowSizes[] = {{640, 360}, {800, 450}, {1024, 576}, {1280, 720}, {1600, 900}, {1920, 1080}};
constexpr sDisplayMode kSmallestWindow = kWindowSizes[0];

const Platform::sMonitor& GetMonitor(const sAdapter& adapter)
{
    static const Platform::sMonitor kGone;
    const std::vector<Platform::sMonitor>& monitors = Device().output.monitors;
    return adapter.ordinal < monitors.size() ? monitors[adapter.ordinal] : kGone;
}

sDisplayMode GetDesktopMode(const sAdapter& adapter)
{
    const Platform::sVideoMode& desktop = GetMonitor(adapter).desktop;
    return {std::uint32_t(desktop.width), std::uint32_t(desktop.height)};
}

/// Monitors report their 59.94 Hz as either neighbour.
bool MatchesRefreshRate(int offered, int wanted)
{
    return offered == 0 || offered == wanted || (wanted == 60 && offered == 59);
}

std::uint64_t PixelCount(const sDisplayMode& mode)
{
    return std::uint64_t(mode.width) * mode.height;
}

template <class T>
void AddIfNew(std::vector<T>& list, const T& entry)
{
    if (std::ranges::find(list, entry) == list.end())
        list.push_back(entry);
}

} // namespace

std::vector<sAdapter> EnumerateAdapters()
{
    std::vector<sAdapter> adapters;
    for (const Platform::sMonitor& monitor : Device().output.monitors)
    {
        const auto ordinal = std::uint32_t(adapters.size());
        const std::string name = Util::Format("(%d) %s", ordinal + 1, monitor.name.c_str());
        adapters.push_back({ordinal, name.substr(0, kLongestAdapterName)});
    }
    return adapters;
}

std::vector<sDisplayMode> EnumerateModes(const sAdapter& adapter)
{
    std::vector<sDisplayMode> modes;
    for (const Platform::sVideoMode& offered : GetMonitor(adapter).modes)
    {
        const sDisplayMode mode{std::uint32_t(offered.width), std::uint32_t(offered.height)};
        LogInfo(LogChannel::Game, "Adapter Mode: %ux%u @ %u, pixfmt %u", mode.width, mode.height, offered.refreshRate,
                unsigned(mode.format));
        if (MatchesRefreshRate(offered.refreshRate, Device().settings.refreshRate) && !Device().params.forceWindowed)
            AddIfNew(modes, mode);
    }
    return modes;
}

std::vector<sDisplayMode> GetWindowedModes(const sAdapter& adapter)
{
    const sDisplayMode desktop = GetDesktopMode(adapter);
    std::vector<sDisplayMode> modes;
    for (const sDisplayMode& mode : kWindowSizes)
        if (mode == kSmallestWindow || (mode.width <= desktop.width && mode.height <= desktop.height))
            modes.push_back(mode);
    return modes;
}

std::vector<sAspectRatio> GetAspectRatios(const sAdapter& adapter)
{
    std::vector<sAspectRatio> ratios{{8, 5}, {16, 9}, {5, 4}, {4, 3}};
    if (const sDisplayMode desktop = GetDesktopMode(adapter); desktop.height >= desktop.width)
        for (sAspectRatio& ratio : ratios)
            std::swap(ratio.width, ratio.height);

    for (const sDisplayMode& mode : EnumerateModes(adapter))
        AddIfNew(ratios, sAspectRatio{mode.width, mode.height}.Reduced());
    return ratios;
}

sDisplayMode FindNearestMode(const sDisplayMode& mode)
{
    std::vector<sDisplayMode> modes = EnumerateModes(Device().settings.adapter);
    if (modes.empty())
        return mode;

    std::ranges::stable_sort(modes, {}, PixelCount);
    const auto atLeast = std::ranges::lower_bound(modes, PixelCount(mode), {}, PixelCount);
    if (atLeast == modes.end()) // Too large a request gets the safest mode, not the largest.
        return modes.front();
    return *atLeast == mode || atLeast == modes.begin() ? *atLeast : *(atLeast - 1);
}

void ValidateFullscreenMode(sDisplayMode& mode)
{
    const std::vector<sDisplayMode> modes = EnumerateModes(Device().settings.adapter);
    if (std::ranges::find(modes, mode) == modes.end())
        mode = FindNearestMode(mode);
}

void ClampWindowedSize(sDisplayMode& mode)
{
    const sDisplayMode desktop = GetDesktopMode(Device().settings.adapter);
    const std::uint32_t width = std::max(std::min(mode.width, desktop.width), kSmallestWindow.width);
    mode.height = std::max(std::min(width * 9 / 16, desktop.height), kSmallestWindow.height);
    mode.width = mode.height * 16 / 9;
}

} // namespace FGraphics
