#pragma once

#include <string>

/// The process and the desktop it runs on.
namespace Platform
{

/// The host folder that holds the running program.
std::string GetProgramFolder();

/// Waits for the player to dismiss it. Does nothing without a display.
void ShowMessageBox(const char* title, const std::string& text);

/// On a fatal signal, prints the crash comment and a backtrace to stderr, then lets the signal end the process.
void InstallCrashHandler();

/// Says what the program is doing, for the crash report. The text must last for ever.
void SetCrashComment(const char* comment);

} // namespace Platform
