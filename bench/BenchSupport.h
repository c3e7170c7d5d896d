#pragma once

#include "input/InputThread.h"
#include "profile/ProfileManager.h"
#include "screens/frontend/UIHost.h"
#include "support/Folders.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "support/gpu/TestGraphics.h"
#include "support/screens/TestAppFlow.h"
#include "util/FileSystem.h"
#include "util/LocalizationManager.h"
#include "util/StartupOptions.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <tuple>

/// The front end over the game's compiled data and real OpenGL at 1280 x 720: the application stand-in, the
/// profiles on its bus, the catalogues the screens read, the input thread and the UI host. No controller is looked
/// for while it lives.
template <class... Catalogues>
struct sScreenStage
{
    sScreenStage() { StartupOptions().noController = true; }
    ~sScreenStage() { StartupOptions().noController = false; }

    template <class Catalogue>
    Catalogue& Get()
    {
        return std::get<Catalogue>(catalogues);
    }

    LogCapture log; // Keeps the screens' lines off the console.
    TestFiles files;
    bool mounted = Util::MountFS("/", BuiltDataFolder());
    TestGraphics graphics{files};
    Localizer::LocalizationManager localization;
    TestAppFlow app;
    ProfileManager profiles{app.bus};
    std::tuple<Catalogues...> catalogues;
    Input::cInputThreadPC input{app.bus};
    cUIHost host{input};
};

/// Runs `frame` 60 times to settle, then once an iteration. Counts the main thread's CPU time a timed frame as
/// "main_thread_ms", the driver's share included, and the last frame's draw calls as "draw_calls".
void TimeFrames(benchmark::State& state, const std::function<void()>& frame);
