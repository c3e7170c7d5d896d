#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

/// A child program, found on the PATH. It is ended when this is destroyed, or when the test's own process ends.
class Process
{
public:
    explicit Process(const std::vector<std::string>& command, const std::filesystem::path& workingFolder = ".");
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// All that it has written to stdout and stderr so far.
    std::string Output() const;

    /// Asks it to end, as closing its window does.
    void Terminate();
    /// Ends it at once, as a crash or a power cut would: it has no chance to finish what it was doing.
    void Kill();

    bool HasEnded() const;

    /// Its exit code; -1 when a signal ended it.
    int Wait();

private:
    int id = 0;
    int outputFile = -1;
    int exitCode = -1;
};

/// An X server of the test's own, which this process and its children use while it lives.
class VirtualDisplay
{
public:
    enum class Lifetime
    {
        UntilDestroyed,
        /// The server ends when its last client leaves, as a resetting server stops answering for a while.
        UntilLastClientLeaves,
    };

    /// With a folder, the server keeps its screen there, in the file "Xvfb_screen0".
    explicit VirtualDisplay(const std::filesystem::path& screenFolder = {},
                            Lifetime lifetime = Lifetime::UntilDestroyed);
    ~VirtualDisplay();

private:
    Process server;
};

/// Polls until the condition holds. False only after a time that no loaded machine needs.
bool Eventually(const std::function<bool()>& condition);
