#pragma once

#include <chrono>

/// Keeps the frame loop from spinning where presenting does not wait for the display, such as under a hidden window.
class cFramePacer
{
public:
    /// Sleeps until a little short of one refresh after the frame began, so that it never makes a frame miss one, and
    /// begins the next frame.
    void WaitForNextFrame();

private:
    std::chrono::steady_clock::time_point frameStart = std::chrono::steady_clock::now();
};
