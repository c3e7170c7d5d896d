#pragma once

#include "FuzzTarget.h"
#include "support/TestFiles.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string_view>

namespace Fuzz
{

/// The bytes of a file on the host; empty when it cannot be read.
inline Bytes ReadHostFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void WriteHostFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline Bytes TextSeed(std::string_view text)
{
    return {text.begin(), text.end()};
}

/// A zip of those members, written as the tests write theirs.
inline Bytes ZipSeed(const TestFiles& files, const TestFiles::ZipMembers& members)
{
    const std::filesystem::path path = files.WriteZip("fuzz-seed.zip", members);
    Bytes bytes = ReadHostFile(path);
    std::filesystem::remove(path);
    return bytes;
}

/// Puts the input at each of those virtual paths, as a package's file would stand in front of the game's.
inline void WriteAtEach(const TestFiles& files, std::span<const std::uint8_t> bytes,
                        std::initializer_list<std::string_view> paths)
{
    for (const std::string_view path : paths)
        files.Write(path, bytes);
}

} // namespace Fuzz
