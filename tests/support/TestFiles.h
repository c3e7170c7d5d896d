#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A private installation in a temporary folder, mounted as the game mounts its own: "data" is the
/// root of the virtual file system, and saved files land beside it. One may exist at a time.
class TestFiles
{
public:
    /// Pairs of a path and the file's contents.
    using ZipMembers = std::vector<std::pair<std::string, std::string>>;

    TestFiles();
    ~TestFiles();
    TestFiles(const TestFiles&) = delete;
    TestFiles& operator=(const TestFiles&) = delete;

    /// Writes a file below the data folder, creating its folders, and returns its host path.
    std::string Write(std::string_view path, std::string_view text) const;
    std::string Write(std::string_view path, std::span<const std::uint8_t> bytes) const;
    /// The same for a zip, which is not mounted.
    std::string WriteZip(std::string_view path, const ZipMembers& members) const;

    const std::filesystem::path& Root() const { return root; }
    std::filesystem::path DataFolder() const { return root / "data"; }

private:
    std::filesystem::path PrepareHostPath(std::string_view path) const;

    std::filesystem::path root;
};
