#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace ContentBuild
{

/// A digest of a file's bytes, or kAbsentFile.
using Fingerprint = std::uint64_t;
constexpr Fingerprint kAbsentFile = 0;
Fingerprint FingerprintFile(const std::filesystem::path& file);

/// One compiler's run over one source file. Everything is read and written through the job, which is how the
/// builder learns when to run it again. Paths are relative to the content and the data folder.
class cBuildJob
{
public:
    cBuildJob(std::filesystem::path contentDir, std::string sourcePath, std::string_view suffix);

    /// "levels/harbour.level.lua"
    const std::string& SourcePath() const { return sourcePath; }
    /// The source's path without the compiler's suffix: "levels/harbour".
    const std::string& Stem() const { return stem; }
    /// A path beside the source: "levels/" + name.
    std::string Sibling(std::string_view name) const;

    std::string ReadSource() { return Read(sourcePath); }
    /// Throws cContentError when there is no such file.
    std::string Read(const std::string& path);
    bool Exists(const std::string& path);

    /// The path is made lower case. Nothing reaches the disk unless the whole job succeeds.
    void Write(std::string_view path, std::string_view bytes);
    void Write(std::string_view path, std::span<const std::uint8_t> bytes);

    const std::map<std::string, Fingerprint>& Inputs() const { return inputs; }
    const std::map<std::string, std::string>& Outputs() const { return outputs; }

private:
    std::filesystem::path contentDir;
    std::string sourcePath;
    std::string stem;
    std::map<std::string, Fingerprint> inputs;
    std::map<std::string, std::string> outputs;
};

} // namespace ContentBuild
