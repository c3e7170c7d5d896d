#include "rendering/device/Device.h"
#include "rendering/device/Display.h"
#include "util/Ini.h"
#include "util/Log.h"
#include "util/StringUtil.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace FGraphics
{
namespace
{

constexpr std::string_view kSection = "Settings";

/// What the file asks of the display, which may no longer be there to be had.
struct sRequest
{
    sDisplayMode mode;
    sAspectRatio aspect;
    int monitor = 0;
};

/// A text that is no number is 0.
int ToNumber(const std::string& text, int whenEmpty)
{
    return text.empty() ? whenEmpty : int(std::clamp<long>(std::strtol(text.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

sAspectRatio ToAspectRatio(const std::string& text)
{
    const std::size_t colon = text.find(':');
    const int width = ToNumber(text, 0);
    const int height = colon == std::string::npos ? 0 : ToNumber(text.substr(colon + 1), 0);
    return width > 0 && height > 0 ? sAspectRatio{std::uint32_t(width), std::uint32_t(height)} : sAspectRatio{};
}

sRequest ReadRequest(const Ini& ini)
{
    sRequest request;
    const int width = ToNumber(ini.GetValue(kSection, "Width"), int(request.mode.width));
    const int height = ToNumber(ini.GetValue(kSection, "Height"), int(request.mode.height));
    if (width > 0 && height > 0)
        request.mode = {std::uint32_t(width), std::uint32_t(height)};
    request.aspect = ToAspectRatio(ini.GetValue(kSection, "AspectRatio"));
    request.monitor = ToNumber(ini.GetValue(kSection, "Monitor"), 0);
    return request;
}

void ReadSwitches(const Ini& ini, sDisplaySettings& settings)
{
    const auto read = [&](std::string_view key, std::string_view textOfTrue, bool& value) {
        if (const std::string text = ini.GetValue(kSection, key); !text.empty())
            value = text == textOfTrue;
    };
    read("Fullscreen", "0", settings.windowed);
    read("Bloom", "1", settings.bloom);
    read("Blur", "1", settings.blur);
    read("Displacement", "1", settings.displacement);
    settings.refreshRate = ToNumber(ini.GetValue(kSection, "RefreshRate"), settings.refreshRate);
}

void SetSquarePixelMode(sDisplaySettings& settings, const sDisplayMode& mode)
{
    settings.mode = mode;
    settings.aspect = sAspectRatio{mode.width, mode.height}.Reduced();
}

/// False when there are no settings, or their monitor is gone.
bool ApplySettingsFile(sDisplaySettings& settings, const std::vector<sAdapter>& adapters)
{
    const Ini ini(kSettingsPath);
    if (!ini.HasSection(kSection))
        return false;

    ReadSwitches(ini, settings);
    const sRequest request = ReadRequest(ini);
    if (std::size_t(request.monitor) >= adapters.size())
        return false;

    settings.adapter = adapters[request.monitor];
    if (settings.windowed)
        SetSquarePixelMode(settings, request.mode);
    else if (std::ranges::count(EnumerateModes(settings.adapter), request.mode) > 0)
    {
        settings.mode = request.mode;
        settings.aspect = request.aspect;
    }
    return true;
}

} // namespace

void LoadSettings()
{
    sDevice& device = Device();
    sDisplaySettings& settings = device.settings;
    const std::vector<sAdapter> adapters = EnumerateAdapters();
    if (!device.params.windowed && ApplySettingsFile(settings, adapters))
        return;

    LogInfo(LogChannel::Game, "FGraphics::LoadSettings() - none found, trying defaults");
    const Platform::sVideoMode& desktop = device.output.monitors.front().desktop;
    settings.adapter = adapters.front();
    settings.windowed = device.params.windowed || desktop.width < 1 || desktop.height < 1;
    SetSquarePixelMode(settings, settings.windowed
                                     ? sDisplayMode{}
                                     : sDisplayMode{std::uint32_t(desktop.width), std::uint32_t(desktop.height)});
}

void SaveSettings()
{
    const sDisplaySettings& settings = Device().settings;
    Ini ini(kSettingsPath);
    const auto write = [&](std::string_view key, long number) { ini.SetValue(kSection, key, std::to_string(number)); };
    write("Height", settings.mode.height);
    write("Width", settings.mode.width);
    ini.SetValue(kSection, "AspectRatio", Util::Format("%d:%d", settings.aspect.width, settings.aspect.height));
    write("Monitor", settings.adapter.ordinal);
    write("Fullscreen", !settings.windowed);
    write("RefreshRate", settings.refreshRate);
    write("Bloom", settings.bloom);
    write("Blur", settings.blur);
    write("Displacement", settings.displacement);
    if (!ini.Save())
        LogError(LogChannel::Game, "FGraphics::SaveSettings() - the display settings were not saved");
}

const sDisplaySettings& GetDisplaySettings()
{
    return Device().settings;
}

void SetBloomEnabled(bool on)
{
    Device().settings.bloom = on && IsBloomSupported();
}

void SetBlurEnabled(bool on)
{
    Device().settings.blur = on && IsPostProcessSupported();
}

void SetDisplacementEnabled(bool on)
{
    Device().settings.displacement = on && IsPostProcessSupported();
}

bool IsBloomSupported()
{
    return Device().post.bloomSupported;
}

bool IsPostProcessSupported()
{
    return Device().post.depthTargetSupported;
}

} // namespace FGraphics
