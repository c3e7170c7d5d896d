#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

struct PHYSFS_File;

namespace Util
{

/// An open file of the virtual file system, for what is read a piece at a time. It belongs to one thread at a time, and
/// keeps its folder or archive from being unmounted.
class cFileStream
{
public:
    /// Null when there is no such file.
    static std::unique_ptr<cFileStream> Open(std::string_view path);

    cFileStream(const cFileStream&) = delete;
    cFileStream& operator=(const cFileStream&) = delete;
    ~cFileStream();

    std::uint64_t Size() const { return size; }
    std::uint64_t Position() const;
    /// Gives the number of bytes read: fewer than asked at the end, and 0 on failure.
    std::size_t Read(void* buffer, std::size_t count);
    bool Seek(std::uint64_t position);

private:
    explicit cFileStream(PHYSFS_File* file);

    PHYSFS_File* file;
    std::uint64_t size;
};

} // namespace Util
