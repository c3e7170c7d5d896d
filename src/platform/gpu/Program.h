#pragma once

#include "platform/gpu/Object.h"
#include "util/HashedString.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Gpu
{

/// A vertex and a pixel shader. A sampler named "StageN" reads texture unit N.
class Program : public Object
{
public:
    /// The sources have no version line. Null, with the driver's message in `error`, when they do not compile.
    static std::unique_ptr<Program> Create(const std::string& vertexSource, const std::string& pixelSource,
                                           std::string& error);
    ~Program();

    void Use() const;

    /// While the program is in use. A uniform takes as many of the values as it has, a matrix row by row.
    /// Nothing is sent for a name that the shaders do not read, or for the value that it has already.
    void SetUniform(cHashedString uniformName, std::span<const float> values);

private:
    struct sUniform
    {
        cHashedString name;
        int location;
        unsigned type;
        bool sent = false;
        std::array<float, 16> values{};
    };

    Program();
    void FindUniforms();

    std::vector<sUniform> uniforms;
};

} // namespace Gpu
