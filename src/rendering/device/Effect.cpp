#include "rendering/device/Effect.h"

#include "platform/gpu/Program.h"
#include "rendering/device/Batches.h"
#include "rendering/device/VertexDescription.h"
#include "util/Log.h"
#include "util/StringUtil.h"

#include <algorithm>
#include <charconv>

namespace Rendering
{
namespace
{

constexpr std::string_view kTechniquePragma = "#pragma technique ";

/// Techniques that have only a name are numbered from here, clear of the indices that data uses.
constexpr int kFirstUnnumbered = 1 << 16;

std::string Call(std::string_view function)
{
    return std::string(function) + "();";
}

} // namespace

struct Effect::sProgram
{
    sVariant variant;
    std::unique_ptr<Gpu::Program> program; ///< Null when it did not compile.
};

struct Effect::sPass
{
    std::string vertexCall;
    std::string pixelCall;
    std::vector<sProgram> programs;
};

struct Effect::sTechnique
{
    int index;
    cHashedString name;
    std::vector<sPass> passes;
};

Effect::Effect(std::string_view path, std::string_view text) : path(path), source(text) {}

Effect::~Effect() = default;

std::unique_ptr<Effect> Effect::Parse(std::string_view path, std::string_view text)
{
    std::unique_ptr<Effect> effect(new Effect(path, text));
    for (const std::string_view line : Util::Split(text, "\r\n"))
    {
        if (line.starts_with(kTechniquePragma) && !effect->ParseTechnique(line.substr(kTechniquePragma.size())))
        {
            LogError(LogChannel::Load, "%s: bad line '%s'", effect->path.c_str(), std::string(line).c_str());
            return nullptr;
        }
    }

    std::ranges::stable_sort(effect->techniques, {}, &sTechnique::index);
    if (!effect->techniques.empty() && effect->techniques.front().index == 0)
        return effect;
    LogError(LogChannel::Load, "%s: there is no technique 0", effect->path.c_str());
    return nullptr;
}

/// An index or "-", a name, then a vertex and a pixel function for each pass.
bool Effect::ParseTechnique(std::string_view declaration)
{
    const std::vector<std::string_view> words = Util::Split(declaration, " \t");
    if (words.size() < 4 || words.size() % 2 != 0)
        return false;

    sTechnique technique{kFirstUnnumbered + int(techniques.size()), cHashedString(words[1])};
    const std::string_view index = words[0];
    if (index != "-" && std::from_chars(index.data(), index.data() + index.size(), technique.index).ec != std::errc())
        return false;

    for (std::size_t i = 2; i < words.size(); i += 2)
        technique.passes.push_back({Call(words[i]), Call(words[i + 1])});
    techniques.push_back(std::move(technique));
    return true;
}

bool Effect::Validate() const
{
    std::string vertexCalls;
    std::string pixelCalls;
    for (const sTechnique& technique : techniques)
    {
        for (const sPass& pass : technique.passes)
        {
            vertexCalls += pass.vertexCall;
            pixelCalls += pass.pixelCall;
        }
    }
    return Compile(vertexCalls, pixelCalls, {FGraphics::VertexFormat::Sprite, true}) != nullptr;
}

int Effect::FindTechnique(cHashedString name) const
{
    const auto found = std::ranges::find(techniques, name, &sTechnique::name);
    return found == techniques.end() ? 0 : found->index;
}

int Effect::GetPassCount(int technique) const
{
    return int(techniques[PositionOf(technique)].passes.size());
}

std::size_t Effect::PositionOf(int technique) const
{
    const auto found = std::ranges::find(techniques, technique, &sTechnique::index);
    return found == techniques.end() ? 0 : std::size_t(found - techniques.begin());
}

void Effect::SetVector(cHashedString name, const FGraphics::Vector4& value)
{
    const auto found = std::ranges::find(parameters, name, &sParameter::name);
    if (found != parameters.end() && found->value == value)
        return;

    FGraphics::FlushBatch();
    if (found == parameters.end())
        parameters.push_back({name, value});
    else
        found->value = value;
}

Gpu::Program* Effect::BeginPass(int technique, int pass, sVariant variant)
{
    std::vector<sPass>& passes = techniques[PositionOf(technique)].passes;
    Gpu::Program* program =
        std::size_t(pass) < passes.size() ? FindProgram(passes[pass], variant).program.get() : nullptr;
    if (!program)
        return nullptr;

    program->Use();
    for (const sParameter& parameter : parameters)
        program->SetUniform(parameter.name, parameter.value);
    return program;
}

Effect::sProgram& Effect::FindProgram(sPass& pass, sVariant variant) const
{
    if (const auto found = std::ranges::find(pass.programs, variant, &sProgram::variant); found != pass.programs.end())
        return *found;
    return pass.programs.emplace_back(variant, Compile(pass.vertexCall, pass.pixelCall, variant));
}

std::unique_ptr<Gpu::Program> Effect::Compile(const std::string& vertexCalls, const std::string& pixelCalls,
                                              sVariant variant) const
{
    const std::string body = Util::Format("#define %s\n%s#line 1\n%s\n", GetVertexDescription(variant.format).macro,
                                          variant.alphaTest ? "#define ALPHA_TEST\n" : "", source.c_str());
    std::string error;
    auto program = Gpu::Program::Create("#define VERTEX_STAGE\n" + body + "void main() {" + vertexCalls + "}\n",
                                        body + "void main() {" + pixelCalls + "}\n", error);
    if (!program)
        LogError(LogChannel::Render, "%s does not compile: %s", path.c_str(), error.c_str());
    return program;
}

} // namespace Rendering
