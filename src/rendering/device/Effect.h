#pragma once

#include "rendering/device/VertexFormats.h"
#include "util/HashedString.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Gpu
{
class Program;
}

namespace Rendering
{

/// The techniques of one shader file and the values of its parameters; docs/formats.md describes the file.
/// Any thread can read one. Programs are built on the main thread when they are first drawn with.
class Effect
{
public:
    /// What a pass is specialised for.
    struct sVariant
    {
        FGraphics::VertexFormat format = FGraphics::VertexFormat::None;
        bool alphaTest = false;

        bool operator==(const sVariant&) const = default;
    };

    /// Null, with a log line, when the text declares no technique 0.
    static std::unique_ptr<Effect> Parse(std::string_view path, std::string_view text);
    ~Effect();

    /// Compiles all of the file now. On false the log has the driver's message.
    bool Validate() const;

    /// A technique that the file lacks, by name here or by index anywhere, is technique 0.
    int FindTechnique(cHashedString name) const;
    int GetPassCount(int technique) const;

    /// A parameter is the uniform of that name in every technique. Changing one first flushes the pending batch.
    void SetVector(cHashedString name, const FGraphics::Vector4& value);
    void SetColour(cHashedString name, const Colour& value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
    void SetFloat(cHashedString name, float value) { SetVector(name, {value}); }
    void SetBool(cHashedString name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }

    /// Makes the pass current, with its parameters. Null when there is none or it does not compile.
    Gpu::Program* BeginPass(int technique, int pass, sVariant variant);

private:
    struct sProgram;
    struct sPass;
    struct sTechnique;

    struct sParameter
    {
        cHashedString name;
        FGraphics::Vector4 value;
    };

    Effect(std::string_view path, std::string_view text);
    bool ParseTechnique(std::string_view declaration);
    std::size_t PositionOf(int technique) const;
    sProgram& FindProgram(sPass& pass, sVariant variant) const;
    std::unique_ptr<Gpu::Program> Compile(const std::string& vertexCalls, const std::string& pixelCalls,
                                          sVariant variant) const;

    std::string path;
    std::string source;
    std::vector<sTechnique> techniques; ///< Technique 0 comes first.
    std::vector<sParameter> parameters;
};

} // namespace Rendering
