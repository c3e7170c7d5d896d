#pragma once

#include <functional>
#include <stop_token>
#include <thread>

/// A named thread. Destroying it asks the body to stop and waits for it.
class cThread
{
public:
    /// Debuggers and profilers show the first 15 characters of the name.
    cThread(const char* name, std::function<void(std::stop_token)> body);

private:
    std::jthread thread;
};
