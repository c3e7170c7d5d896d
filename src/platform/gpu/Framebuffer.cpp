#include "platform/gpu/Framebuffer.h"

#include "platform/gpu/Texture.h"

#include <epoxy/gl.h>

namespace Gpu
{
namespace
{

void Attach(GLenum attachment, const Texture* texture)
{
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture ? texture->GetName() : 0, 0);
}

} // namespace

Framebuffer::Framebuffer()
{
    glGenFramebuffers(1, &name);
    glGenFramebuffers(1, &copyName);
}

Framebuffer::~Framebuffer()
{
    if (!IsAlive())
        return;
    glDeleteFramebuffers(1, &name);
    glDeleteFramebuffers(1, &copyName);
}

void Framebuffer::Bind(const sTargets& newTargets)
{
    targets = newTargets;
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    Attach(GL_DEPTH_ATTACHMENT, targets.depth);

    GLenum outputs[std::tuple_size_v<decltype(targets.colours)>] = {};
    GLsizei outputCount = 1;
    for (GLsizei i = 0; i < GLsizei(std::size(outputs)); ++i)
    {
        Attach(GL_COLOR_ATTACHMENT0 + i, targets.colours[i]);
        if (!targets.colours[i])
            continue;
        outputs[i] = GL_COLOR_ATTACHMENT0 + i;
        outputCount = i + 1;
    }
    glDrawBuffers(outputCount, outputs);
}

void Framebuffer::Clear(const sRect& area, const Colour& colour)
{
    const Texture* first = targets.colours[0];
    if (!first)
        return;

    // Drivers have a faster way of clearing all of a target.
    if (area != sRect{0, 0, first->GetWidth(), first->GetHeight()})
    {
        glEnable(GL_SCISSOR_TEST);
        glScissor(area.left, area.top, area.width, area.height);
    }

    const GLfloat values[] = {colour.r, colour.g, colour.b, colour.a};
    constexpr GLfloat kNothing[4] = {};
    constexpr GLfloat kFarthest = 1.0f;
    for (std::size_t i = 0; i < targets.colours.size(); ++i)
        if (targets.colours[i])
            glClearBufferfv(GL_COLOR, GLint(i), i == 0 ? values : kNothing);
    if (targets.depth)
        glClearBufferfv(GL_DEPTH, 0, &kFarthest);
    glDisable(GL_SCISSOR_TEST);
}

void Framebuffer::CopyTo(const sRect& area, const Texture& destination)
{
    if (!targets.colours[0] || targets.colours[0] == &destination)
        return;

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copyName);
    Attach(GL_COLOR_ATTACHMENT0, &destination);
    glBlitFramebuffer(area.left, area.top, area.left + area.width, area.top + area.height, 0, 0, destination.GetWidth(),
                      destination.GetHeight(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    Attach(GL_COLOR_ATTACHMENT0, nullptr);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, name);
}

} // namespace Gpu
