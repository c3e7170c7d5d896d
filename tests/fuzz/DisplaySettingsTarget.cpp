#include "FuzzTarget.h"

#include "support/TestFiles.h"
#include "util/Ini.h"

#include <string>
#include <string_view>

namespace
{

constexpr const char* kSettingsPath = "users/graphics.ini";
constexpr std::string_view kSettings = "[Settings]\r\nHeight=720\r\nWidth=1280\r\nAspectRatio=16:9\r\nMonitor=0\r\n"
                                       "Fullscreen=1\r\nRefreshRate=60\r\nBloom=1\r\nBlur=1\r\nDisplacement=0\r\n";

const TestFiles* files = nullptr;

} // namespace

const char* const Fuzz::kContentFiles = "";

void Fuzz::SetUp()
{
    files = &KeepUntilExit<TestFiles>();
}

std::vector<Fuzz::Bytes> Fuzz::Seeds()
{
    return {Bytes(kSettings.begin(), kSettings.end())};
}

/// Written as a test's file, without the syncing of a saved one, which would take most of the time.
void Fuzz::Run(std::span<const std::uint8_t> bytes)
{
    files->Write(std::string("../") + kSettingsPath, bytes);
    Ini ini(kSettingsPath);
    for (const char* key : {"Width", "Height", "AspectRatio", "Monitor", "Fullscreen", "RefreshRate", "Bloom"})
        ini.SetValue("Settings", key, ini.GetValue("Settings", key) + "0");
}
