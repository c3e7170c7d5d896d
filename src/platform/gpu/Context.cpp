#include "platform/gpu/Context.h"

#include "platform/gpu/Object.h"
#include "platform/window/Window.h"
#include "util/StringUtil.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace Gpu
{
namespace
{

Context::ErrorHandler errorHandler = nullptr;

void GLAPIENTRY OnDebugMessage(GLenum source, GLenum type, GLuint, GLenum, GLsizei, const GLchar* message, const void*)
{
    if (source == GL_DEBUG_SOURCE_API && type == GL_DEBUG_TYPE_ERROR)
        errorHandler(message);
}

void WatchForErrors()
{
    if (!errorHandler || !epoxy_has_gl_extension("GL_KHR_debug"))
        return;
    glEnable(GL_DEBUG_OUTPUT);
    glEnable(GL_DEBUG_OUTPUT_SYNCHRONOUS);
    glDebugMessageCallback(OnDebugMessage, nullptr);
}

} // namespace

std::unique_ptr<Context> Context::Create(Platform::Window& window, std::string& error)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    if (void* handle = SDL_GL_CreateContext(window.GetHandle()))
        return std::unique_ptr<Context>(new Context(handle));
    error = SDL_GetError();
    return nullptr;
}

void Context::SetErrorHandler(ErrorHandler handler)
{
    errorHandler = handler;
}

Context::Context(void* handle) : handle(handle), software(DescribeDriver().starts_with("llvmpipe"))
{
    Platform::KeepGraphicsDriverLoaded();
    WatchForErrors();
    SDL_GL_SetSwapInterval(1);
    glEnable(GL_DEPTH_CLAMP);
    glDisable(GL_DITHER);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

Context::~Context()
{
    ++Object::currentContext;
    SDL_GL_DeleteContext(handle);
}

bool Context::HasDxtTextures() const
{
    return epoxy_has_gl_extension("GL_EXT_texture_compression_s3tc");
}

std::string Context::DescribeDriver() const
{
    const auto text = [](GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); };
    return Util::Format("%s, OpenGL %s", text(GL_RENDERER), text(GL_VERSION));
}

} // namespace Gpu
