#include "platform/gpu/Program.h"

#include <algorithm>
#include <cstdio>
#include <epoxy/gl.h>

namespace Gpu
{
namespace
{

constexpr std::size_t kLongestMessage = 900;

bool AttachShader(GLuint program, GLenum stage, const std::string& source, std::string& error)
{
    const GLuint shader = glCreateShader(stage);
    const char* parts[] = {"#version 330 core\n", source.c_str()};
    glShaderSource(shader, GLsizei(std::size(parts)), parts, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled)
    {
        char message[kLongestMessage] = "";
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        error = message;
    }

    glAttachShader(program, shader);
    glDeleteShader(shader); // It goes with the program.
    return compiled;
}

bool Link(GLuint program, std::string& error)
{
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
    {
        char message[kLongestMessage] = "";
        glGetProgramInfoLog(program, sizeof message, nullptr, message);
        error = message;
    }
    return linked;
}

void Send(GLint location, GLenum type, const float* values)
{
    switch (type)
    {
    case GL_FLOAT:
    case GL_BOOL:
        return glUniform1fv(location, 1, values);
    case GL_INT:
        return glUniform1i(location, GLint(values[0]));
    case GL_FLOAT_VEC2:
        return glUniform2fv(location, 1, values);
    case GL_FLOAT_VEC3:
        return glUniform3fv(location, 1, values);
    case GL_FLOAT_VEC4:
        return glUniform4fv(location, 1, values);
    case GL_FLOAT_MAT4:
        return glUniformMatrix4fv(location, 1, GL_TRUE, values);
    }
}

} // namespace

Program::Program()
{
    name = glCreateProgram();
}

Program::~Program()
{
    if (IsAlive())
        glDeleteProgram(name);
}

std::unique_ptr<Program> Program::Create(const std::string& vertexSource, const std::string& pixelSource,
                                         std::string& error)
{
    std::unique_ptr<Program> program(new Program);
    if (!AttachShader(program->name, GL_VERTEX_SHADER, vertexSource, error) ||
        !AttachShader(program->name, GL_FRAGMENT_SHADER, pixelSource, error) || !Link(program->name, error))
        return nullptr;
    program->FindUniforms();
    return program;
}

void Program::FindUniforms()
{
    Use();
    GLint count = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i)
    {
        char text[64] = "";
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(name, GLuint(i), sizeof text, nullptr, &size, &type, text);
        const GLint location = glGetUniformLocation(name, text);

        if (int unit = 0; type == GL_SAMPLER_2D && std::sscanf(text, "Stage%2d", &unit) == 1)
            glUniform1i(location, unit);
        else
            uniforms.push_back({cHashedString(text), location, type});
    }
}

void Program::Use() const
{
    glUseProgram(name);
}

void Program::SetUniform(cHashedString uniformName, std::span<const float> values)
{
    const auto uniform = std::ranges::find(uniforms, uniformName, &sUniform::name);
    if (uniform == uniforms.end() || values.size() > uniform->values.size())
        return;
    if (uniform->sent && std::equal(values.begin(), values.end(), uniform->values.begin()))
        return;

    std::ranges::copy(values, uniform->values.begin());
    uniform->sent = true;
    Send(uniform->location, uniform->type, uniform->values.data());
}

} // namespace Gpu
