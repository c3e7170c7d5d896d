#pragma once

#include <memory>
#include <string>

namespace Platform
{
class Window;
}

/// Our thin layer over OpenGL 3.3.
namespace Gpu
{

/// The connection to the GPU, through a window that must outlive it. There is one at a time, on the main thread.
/// Depth is clamped rather than clipped, and nothing is culled.
class Context
{
public:
    using ErrorHandler = void (*)(const char* message);

    /// Null, with the reason in `error`, when the driver has no OpenGL 3.3.
    static std::unique_ptr<Context> Create(Platform::Window& window, std::string& error);

    /// Contexts made from now on report every misuse of the driver, from inside the call at fault.
    static void SetErrorHandler(ErrorHandler handler);

    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context();

    bool HasDxtTextures() const;
    /// There is no GPU, and the CPU does the drawing.
    bool IsSoftware() const { return software; }
    std::string DescribeDriver() const;

private:
    explicit Context(void* handle);

    void* handle;
    bool software;
};

} // namespace Gpu
