#pragma once

/// The command line's flags, and the debug switches that only the Lua debug commands and tests set.
struct sStartupOptions
{
    bool enableLog = false;
    bool windowed = false;
    bool forceWindowed = false;
    bool noSound = false;
    bool noMusic = false;
    bool noRumble = false;
    bool noController = false;
    bool noQuickSave = false;
    /// The profile's files are kept in the platform's storage. Only tests clear it.
    bool platformServices = true;

    bool debugPhysics = false;
    bool debugLights = false;
    bool revealMap = false;
    bool invisible = false;
    bool unlockEverything = false;
};

inline sStartupOptions& StartupOptions()
{
    static sStartupOptions options;
    return options;
}
