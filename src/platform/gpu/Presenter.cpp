#include "platform/gpu/Presenter.h"

#include "platform/gpu/Program.h"
#include "platform/gpu/Texture.h"
#include "platform/gpu/VertexArray.h"
#include "platform/window/Window.h"
#include "util/Log.h"

#include <SDL.h>
#include <algorithm>
#include <epoxy/gl.h>
#include <numeric>

namespace Gpu
{
namespace
{

/// One triangle that covers the window, whose row 0 is the bottom.
constexpr const char* kRampVertexShader = R"(
    out vec2 uv;
    void main()
    {
        vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
        uv = vec2(corner.x, 1.0 - corner.y);
        gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
    })";

constexpr const char* kRampPixelShader = R"(
    uniform sampler2D Stage0, Stage1;
    in vec2 uv;
    out vec4 shown;
    float Ramp(float value) { return texelFetch(Stage1, ivec2(value * 255.0 + 0.5, 0), 0).a; }
    void main()
    {
        vec3 colour = texelFetch(Stage0, ivec2(uv * textureSize(Stage0, 0)), 0).rgb;
        shown = vec4(Ramp(colour.r), Ramp(colour.g), Ramp(colour.b), 1.0);
    })";

bool IsStraight(const GammaRamp& ramp)
{
    GammaRamp straight;
    std::iota(straight.begin(), straight.end(), 0);
    return ramp == straight;
}

} // namespace

Presenter::Presenter(const Platform::Window& window) : window(window.GetHandle()) {}

Presenter::~Presenter() = default;

void Presenter::SetGammaRamp(const GammaRamp& ramp)
{
    rampTexture.reset();
    if (IsStraight(ramp))
        return;

    if (!rampProgram)
    {
        std::string error;
        rampProgram = Program::Create(kRampVertexShader, kRampPixelShader, error);
        if (!rampProgram)
            return LogError(LogChannel::Render, "The gamma shader does not compile: %s", error.c_str());
    }
    noVertices = std::make_unique<VertexArray>(std::span<const sAttribute>(), 0);
    rampTexture = Texture::Create(Format::Alpha8, int(ramp.size()), 1);
    rampTexture->SetLevel(0, ramp);
}

void Presenter::Draw(const Texture& picture)
{
    const sRect area = GetWindowRect();
    source.Bind({{&picture}});
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (rampTexture)
        return DrawThroughRamp(picture, area);

    const bool sameSize = area.width == picture.GetWidth() && area.height == picture.GetHeight();
    glBlitFramebuffer(0, 0, picture.GetWidth(), picture.GetHeight(), 0, area.height, area.width, 0, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
}

void Presenter::DrawThroughRamp(const Texture& picture, const sRect& area)
{
    SetViewport(area, 0.0f, 1.0f);
    SetBlend(Blend::Off);
    BindTexture(0, &picture);
    BindTexture(1, rampTexture.get());

    // The window may have a depth buffer although none was asked for.
    const bool depthTest = glIsEnabled(GL_DEPTH_TEST);
    SetDepthTest(false);
    rampProgram->Use();
    noVertices->Draw(Primitive::Triangles, 0, 3);
    SetDepthTest(depthTest);
}

void Presenter::Swap()
{
    SDL_GL_SwapWindow(window);
}

sRect Presenter::GetWindowRect() const
{
    sRect rect;
    SDL_GL_GetDrawableSize(window, &rect.width, &rect.height);
    return rect;
}

std::vector<Colour32> Presenter::ReadWindow() const
{
    const sRect area = GetWindowRect();
    std::vector<Colour32> pixels(std::size_t(area.width) * area.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    const auto row = [&](int y) { return pixels.begin() + std::ptrdiff_t(y) * area.width; };
    for (int y = 0; y < area.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(area.height - 1 - y));
    return pixels;
}

} // namespace Gpu
