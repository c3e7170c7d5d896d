#include "platform/gpu/Pipeline.h"

#include "platform/gpu/Texture.h"

#include <epoxy/gl.h>

namespace Gpu
{

void SetBlend(Blend blend)
{
    if (blend == Blend::Off)
        return glDisable(GL_BLEND);

    glEnable(GL_BLEND);
    if (blend == Blend::Multiply)
        return glBlendFunc(GL_DST_COLOR, GL_ZERO);
    glBlendFunc(blend == Blend::Premultiplied ? GL_ONE : GL_SRC_ALPHA,
                blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void SetDepthTest(bool on)
{
    on ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
}

void SetDepthComparison(DepthFunction function)
{
    constexpr GLenum kFunctions[] = {GL_LESS, GL_LEQUAL, GL_ALWAYS};
    glDepthFunc(kFunctions[int(function)]);
}

void SetDepthWrite(bool on)
{
    glDepthMask(on);
}

void SetViewport(const sRect& rect, float minZ, float maxZ)
{
    glViewport(rect.left, rect.top, rect.width, rect.height);
    glDepthRange(minZ, maxZ);
}

void BindTexture(int unit, const Texture* texture)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture ? texture->GetName() : 0);
}

int GetLargestTextureSide()
{
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side;
}

void Finish()
{
    glFinish();
}

} // namespace Gpu
