#pragma once

enum class LogChannel
{
    Game,
    Load,
    Lua,
    Render,
    Sound,
    AI,
    Crash,
    UI,
    Net,
};

/// Both return at once while no logger listens to the channel. Safe from any thread.
[[gnu::format(printf, 2, 3)]] void LogError(LogChannel channel, const char* format, ...);
[[gnu::format(printf, 2, 3)]] void LogInfo(LogChannel channel, const char* format, ...);
