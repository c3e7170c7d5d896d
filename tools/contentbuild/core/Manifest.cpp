#include "contentbuild/core/Manifest.h"

#include <fstream>

namespace ContentBuild
{
namespace
{

constexpr const char* kFileName = ".contentbuild";

} // namespace

sManifest sManifest::Load(const std::filesystem::path& dataDir)
{
    sManifest manifest;
    std::ifstream stream(dataDir / kFileName);
    std::getline(stream, manifest.toolVersion);

    std::string source;
    std::string kind;
    std::filesystem::path path;
    while (stream >> kind >> path)
    {
        if (kind == "source")
            source = path.string();
        else if (kind == "input")
            stream >> manifest.sources[source].inputs[path.string()];
        else if (kind == "refusal")
            manifest.sources[source].refusal = path.string();
        else if (path.is_relative() && path.string().find("../") == std::string::npos)
            manifest.sources[source].outputs.push_back(path.string());
    }
    return manifest;
}

bool sManifest::Save(const std::filesystem::path& dataDir) const
{
    using Quoted = std::filesystem::path;
    std::ofstream stream(dataDir / kFileName);
    stream << toolVersion << '\n';
    for (const auto& [source, entry] : sources)
    {
        stream << "source " << Quoted(source) << '\n';
        for (const auto& [path, fingerprint] : entry.inputs)
            stream << "  input " << Quoted(path) << ' ' << fingerprint << '\n';
        for (const std::string& path : entry.outputs)
            stream << "  output " << Quoted(path) << '\n';
        if (!entry.refusal.empty())
            stream << "  refusal " << Quoted(entry.refusal) << '\n';
    }
    return stream.flush().good();
}

} // namespace ContentBuild
