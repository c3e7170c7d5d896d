#pragma once

#include "platform/gpu/Framebuffer.h"
#include "platform/gpu/Pipeline.h"
#include "util/Colour.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Window;

namespace Platform
{
class Window;
}

namespace Gpu
{

class Program;
class VertexArray;

/// What each value of a colour channel is shown as.
using GammaRamp = std::array<std::uint8_t, 256>;

/// Puts finished pictures on the window.
class Presenter
{
public:
    explicit Presenter(const Platform::Window& window);
    ~Presenter();

    void SetGammaRamp(const GammaRamp& ramp);

    /// Stretches the picture over the window's hidden side. It changes the bound targets, the viewport, the blending
    /// and the textures of units 0 and 1.
    void Draw(const Texture& picture);
    /// Shows what was drawn, at the monitor's next refresh.
    void Swap();

    sRect GetWindowRect() const;
    /// The hidden side, top row first.
    std::vector<Colour32> ReadWindow() const;

private:
    void DrawThroughRamp(const Texture& picture, const sRect& area);

    SDL_Window* window;
    Framebuffer source;
    std::unique_ptr<Texture> rampTexture; ///< Null while the ramp changes nothing.
    std::unique_ptr<Program> rampProgram;
    std::unique_ptr<VertexArray> noVertices;
};

} // namespace Gpu
