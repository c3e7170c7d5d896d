#include "contentbuild/core/BuildJob.h"

#include "contentbuild/core/ContentError.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>

namespace ContentBuild
{
namespace
{

namespace fs = std::filesystem;

std::optional<std::string> ReadHostFile(const fs::path& file)
{
    std::error_code error;
    std::ifstream stream(file, std::ios::binary);
    if (!stream || !fs::is_regular_file(file, error))
        return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

Fingerprint FingerprintOf(const std::optional<std::string>& bytes)
{
    return bytes ? std::hash<std::string>{}(*bytes) | 1 : kAbsentFile;
}

std::string PathInsideFolder(std::string_view path)
{
    const fs::path normal = fs::path(path).lexically_normal();
    if (normal.empty() || normal.is_absolute() || *normal.begin() == "..")
        throw cContentError("the path '" + std::string(path) + "' leaves its folder");
    return normal.generic_string();
}

} // namespace

Fingerprint FingerprintFile(const fs::path& file)
{
    return FingerprintOf(ReadHostFile(file));
}

cBuildJob::cBuildJob(fs::path content, std::string source, std::string_view suffix)
    : contentDir(std::move(content)), sourcePath(std::move(source)),
      stem(sourcePath.substr(0, sourcePath.size() - suffix.size()))
{
    Exists(sourcePath);
}

std::string cBuildJob::Sibling(std::string_view name) const
{
    return (fs::path(sourcePath).parent_path() / name).lexically_normal().generic_string();
}

std::string cBuildJob::Read(const std::string& path)
{
    const std::string relative = PathInsideFolder(path);
    std::optional<std::string> bytes = ReadHostFile(contentDir / relative);
    inputs[relative] = FingerprintOf(bytes);
    if (!bytes)
        throw cContentError("cannot read '" + path + "'");
    return std::move(*bytes);
}

bool cBuildJob::Exists(const std::string& path)
{
    const std::string relative = PathInsideFolder(path);
    return (inputs[relative] = FingerprintFile(contentDir / relative)) != kAbsentFile;
}

void cBuildJob::Write(std::string_view path, std::string_view bytes)
{
    std::string relative = PathInsideFolder(path);
    std::ranges::transform(relative, relative.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (!outputs.emplace(relative, bytes).second)
        throw cContentError("'" + relative + "' is written twice");
}

void cBuildJob::Write(std::string_view path, std::span<const std::uint8_t> bytes)
{
    Write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace ContentBuild
