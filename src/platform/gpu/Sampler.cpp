#include "platform/gpu/Sampler.h"

#include <epoxy/gl.h>

namespace Gpu
{
namespace
{

GLint ToWrap(AddressMode mode)
{
    return mode == AddressMode::Wrap ? GL_REPEAT : mode == AddressMode::Mirror ? GL_MIRRORED_REPEAT : GL_CLAMP_TO_EDGE;
}

GLint ToFilter(Filter filter, Filter mipFilter)
{
    const bool linear = filter == Filter::Linear || filter == Filter::Anisotropic;
    if (mipFilter == Filter::None)
        return linear ? GL_LINEAR : GL_NEAREST;
    if (mipFilter == Filter::Point)
        return linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    return linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
}

} // namespace

Sampler::Sampler(int unit)
{
    glGenSamplers(1, &name);
    glBindSampler(GLuint(unit), name);
    Send();
}

Sampler::~Sampler()
{
    if (IsAlive())
        glDeleteSamplers(1, &name);
}

void Sampler::Set(const sSamplerState& newState)
{
    if (newState == state)
        return;
    state = newState;
    Send();
}

void Sampler::Send() const
{
    glSamplerParameteri(name, GL_TEXTURE_WRAP_S, ToWrap(state.addressU));
    glSamplerParameteri(name, GL_TEXTURE_WRAP_T, ToWrap(state.addressV));
    glSamplerParameteri(name, GL_TEXTURE_MIN_FILTER, ToFilter(state.minFilter, state.mipFilter));
    glSamplerParameteri(name, GL_TEXTURE_MAG_FILTER, ToFilter(state.magFilter, Filter::None));
    glSamplerParameterf(name, GL_TEXTURE_LOD_BIAS, state.mipBias);
}

} // namespace Gpu
