#pragma once

#include <string>
#include <vector>

namespace Platform
{

struct sVideoMode
{
    int width = 0;
    int height = 0;
    int refreshRate = 0; ///< 0 when the monitor does not say.
};

struct sMonitor
{
    std::string name;
    sVideoMode desktop;
    std::vector<sVideoMode> modes; ///< Smallest first.
};

/// The connection to the desktop, which monitors and windows need. A display that SDL only pretends to have,
/// because it found none, counts as none unless its video driver was chosen on purpose.
class Desktop
{
public:
    Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    ~Desktop();

    /// Empty when there is no display; `GetError` then says why.
    std::vector<sMonitor> ListMonitors() const;
    const std::string& GetError() const { return error; }
    bool IsConnected() const { return connected; }

private:
    bool connected = false;
    std::string error;
};

} // namespace Platform
