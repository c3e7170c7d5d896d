#include "input/InputThread.h"
#include "profile/ProfileManager.h"
#include "screens/frontend/SettingsDialog.h"
#include "screens/frontend/UIHost.h"
#include "support/Folders.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "support/gpu/TestGraphics.h"
#include "support/screens/TestAppFlow.h"
#include "ui/ScreenManager.h"
#include "ui/SoundInterface.h"
#include "util/FileSystem.h"
#include "util/LocalizationManager.h"
#include "util/StartupOptions.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace
{

class cSilence final : public UI::SoundInterface
{
public:
    void PlaySound(const char* /*soundName*/) override {}
    void SetEnabled(bool /*enabled*/) override {}
};

/// The game's data and its settings dialog, made once, with a player's profile in users/.
struct sSettingsStage
{
    sSettingsStage()
    {
        StartupOptions().noController = true;
        StartupOptions().platformServices = false;
        Util::MountFS("/", BuiltDataFolder());
        graphics.emplace(files);
        input.emplace(flow.bus);
        host.emplace(*input, &silence);
        profiles.emplace(flow.bus);
        dialog.emplace(*host);
    }

    ~sSettingsStage()
    {
        dialog.reset();
        host.reset();
        StartupOptions().noController = false;
        StartupOptions().platformServices = true;
    }

    LogCapture log; // Keeps the dialog's log lines off the console.
    TestFiles files;
    std::optional<TestGraphics> graphics;
    Localizer::LocalizationManager localization;
    TestAppFlow flow;
    cSilence silence;
    std::optional<Input::cInputThreadPC> input;
    std::optional<cUIHost> host;
    std::optional<ProfileManager> profiles;
    std::optional<SettingsDialog> dialog;
};

/// Opening the settings over a layout already loaded: it reads the stored settings and the display's modes and
/// fills its widgets. Each opening is closed again outside the timing.
void OpenSettings(benchmark::State& state)
{
    sSettingsStage stage;
    UI::cScreenManager& manager = stage.host->GetManager();
    const std::uint32_t screen = stage.dialog->GetScreenId();
    if (!stage.dialog->GetScreen())
        state.SkipWithError("the settings dialog's layout did not load");
    for (auto _ : state)
    {
        manager.ActivateForm(screen);
        state.PauseTiming();
        if (!stage.dialog->IsScreenActive())
            state.SkipWithError("the settings dialog did not open");
        manager.DeactivateForm(screen);
        manager.Update(0.0f);
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(OpenSettings)->Name("frontend/open_settings")->Unit(benchmark::kMillisecond);
